// The main window's edits through the view models: profiles, bindings, toggles, macros and
// settings, checked against the files the program writes and the frames the agent receives,
// with the program's real agent link talking to a recording agent.

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/inotify.h>
#include <unistd.h>

#include "shared/prefs/ApplicationSettings.h"
#include "tests/ui/app/AppSession.h"
#include "tests/ui/app/QtTestMain.h"
#include "ui/app/AlertNotifyInterface.h"

namespace {

// RecordingAgent takes a frame's type from its third byte; 3 is the preferences update that
// AppSession::start also waits for.
constexpr uint32_t kPrefsUpdate = 3;
constexpr uint32_t kSettingsUpdate = 4;
// The key of the Max model's default profile; maxProfileKey builds the same form for any other
// name.
const QString kMaxDefault = "Profile##whirlen#whirlenmax#default";

QString maxProfileKey(const QString& name) {
    return "Profile##whirlen#whirlenmax#" + name;
}

// Once the saves under way have ended.
nlohmann::json savedPreferences() {
    // The wait keeps the read off a file that a save is still writing; parsing without exceptions
    // turns an unreadable file into a discarded value instead of a throw.
    PreferencesStore::instance().waitForSaves();
    return nlohmann::json::parse(readFileBytes(defaultPreferencesFilePath()), nullptr, false);
}

std::optional<nlohmann::json> savedProfile(const nlohmann::json& document,
                                           const std::string& name) {
    // A profile matches on both name and model, so one of the same name for another model is
    // skipped.
    for (const auto& profile : document["ProfilesPreferences"]) {
        if (profile["Name"] == name && profile["DeviceModel"] == "whirlenmax") {
            return profile;
        }
    }
    return std::nullopt;
}

// The profile's global action on a control, by its file name.
std::optional<nlohmann::json> savedAction(const std::string& profileName,
                                          const std::string& control) {
    const auto profile = savedProfile(savedPreferences(), profileName);
    if (!profile) {
        return std::nullopt;
    }
    for (const auto& action : (*profile)["Actions"]) {
        // An action with no AppContextConfig, or an empty one, is the profile's global action;
        // actions for application configurations share the same MouseButton name.
        if (action["MouseButton"] == control && action.value("AppContextConfig", "") == "") {
            return action;
        }
    }
    return std::nullopt;
}

// The text that the profile's action on a control types under an application's configuration.
std::string savedContextText(const std::string& profileName, const std::string& control,
                             const std::string& context) {
    const auto profile = savedProfile(savedPreferences(), profileName);
    // A missing profile is walked as an empty array, so the text is then empty too.
    for (const auto& action : profile ? (*profile)["Actions"] : nlohmann::json::array()) {
        if (action["MouseButton"] == control && action.value("AppContextConfig", "") == context) {
            return action.value("TextToWrite", "");
        }
    }
    return {};
}

// True when the bind file mentions the key anywhere, read once the saves under way have ended.
bool bindingsName(const QString& profileKey) {
    PreferencesStore::instance().waitForSaves();
    return readFileBytes(profileBindFilePath()).find(profileKey.toStdString()) != std::string::npos;
}

// Counts the times a file of the settings folder is replaced (files are written aside and
// renamed over the old one).
class FileReplacements {
public:
    // Only IN_MOVED_TO is watched, since a save renames its side file into place; non-blocking, so
    // count() drains the queue without waiting.
    explicit FileReplacements(std::string name)
        : name_(std::move(name)), watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(watch_, settingsDirectory().c_str(), IN_MOVED_TO);
    }
    ~FileReplacements() { ::close(watch_); }

    // Once the saves under way have ended.
    int count() {
        PreferencesStore::instance().waitForSaves();
        // Aligned for inotify_event so the casts below read whole events; each event is followed
        // by len bytes of name.
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        // The non-blocking read returns -1 once the queue is empty; count_ adds up across calls,
        // so each call only adds the renames since the last.
        while ((got = ::read(watch_, buffer, sizeof(buffer))) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Renames of other files in the folder, and events without a name, do not count.
                count_ += event->len > 0 && name_ == event->name ? 1 : 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    std::string name_;
    int watch_;
    int count_ = 0;
};

// Keeps the alert controller's receivers honest: a button press closes its own alert.
class ClosingReceiver : public AlertNotifyInterface {
public:
    explicit ClosingReceiver(AlertsController& alerts) : alerts_(alerts) {}
    // Closing from inside the press callback is the case the alert test puts the controller
    // through.
    void onAlertButtonPressed(const QString& alertHash, const QString& buttonText) override {
        pressed.append(buttonText);
        alerts_.callbackAlertClose(alertHash);
    }
    void onAlertClosed(const QString& alertHash) override { closed.append(alertHash); }

    QStringList pressed;
    QStringList closed;

private:
    AlertsController& alerts_;
};

}  // namespace

// Each slot builds its own session with startSession, except the wait-time checks, which need
// none, and the damaged-file test, which builds one around a damaged default file.
class ApplicationControllerTest : public QObject {
    Q_OBJECT

private:
    // Reset after every slot, so the program's managers and the agent socket end before the next
    // slot starts.
    std::unique_ptr<AppSession> session;

    ApplicationController& controller() { return session->controller(); }
    DeviceController* selected() { return controller().selectedDeviceController(); }

    // One more preferences update than before reached the agent, with the file as given.
    void expectOneUpdate(size_t before) {
        // QTRY_COMPARE polls while running the event loop, so the program's link can still send
        // while the test waits.
        QTRY_COMPARE(session->agent().count(kPrefsUpdate), before + 1);
    }

    // Adds a Max profile through the window and waits until the selection lists it.
    void addMaxProfile(const QString& name) {
        controller().addProfile(name);
        // The name reaches the selected device's controller only after the store has taken the new
        // profile, so the list is polled.
        QTRY_VERIFY(selected()->profilesNames().contains(name));
    }

    ProfileController* activateMaxProfile(const QString& name) {
        addMaxProfile(name);
        // Activation takes the full key, not the bare name; settling lets the selection switch to
        // the new profile's controller before it is read.
        controller().setActiveProfile(maxProfileKey(name));
        AppSession::settle();
        return selected()->selectedProfileController();
    }

    // Has button 1 of the selected profile type the text in the named configuration.
    bool bindTextInContext(const QString& text, const QString& context) {
        // Index 0 is the control saved as DeviceButton_1.
        ButtonController* button = selected()->selectedProfileController()->button(0);
        if (button == nullptr) {
            return false;
        }
        button->prepareForButtonEdit();
        button->setEditActionType(ButtonController::Action_TypeText);
        button->setEditCommandAndCommandArgs(text, "");
        // The context name picks the configuration the action goes under; Refusal_None means the
        // edit was taken.
        return button->applyEditSettings(context) == ButtonController::Refusal_None;
    }

    QString shownTextOfButtonOne() {
        ProfileController* profile = selected()->selectedProfileController();
        ButtonController* button = profile ? profile->button(0) : nullptr;
        // "none" marks a missing profile or button, so it cannot be mistaken for an empty shown
        // text.
        return button ? button->getTypeText() : QString("none");
    }

    void useWriterContext() {
        // 0 means accepted; a refusal comes back as a bit set for each of its reasons.
        QCOMPARE(controller().addApplicationContextConfiguration("Writer", "/usr/bin/writer"), 0);
        QTRY_COMPARE(controller().appContextList(), QStringList{"Writer"});
        controller().setSelectedAppContext("Writer");
    }

    // The edit was saved and then told to the agent once: the one new preferences update
    // found the file as it now stands.
    void expectOneUpdateAfterTheSave(size_t& updates) {
        // updates is the caller's running count: each call expects exactly one more update, then
        // settles and checks that no second one follows.
        ++updates;
        QTRY_COMPARE(session->agent().count(kPrefsUpdate), updates);
        AppSession::settle();
        QCOMPARE(session->agent().count(kPrefsUpdate), updates);
        const auto frames = session->agent().received();
        // The newest preferences update carries the file as it stood when the frame arrived;
        // matching the file now shows that it went out after the save had ended.
        const auto last = std::find_if(frames.rbegin(), frames.rend(), [](const auto& frame) {
            return frame.type == kPrefsUpdate;
        });
        QVERIFY(last != frames.rend());
        QCOMPARE(last->defaultFile, readFileBytes(defaultPreferencesFilePath()));
    }

    // An empty defaultFile gives the factory preferences; a given one seeds the file, as a restart
    // would find it.
    void startSession(const std::string& defaultFile = std::string()) {
        session = std::make_unique<AppSession>(std::vector<std::string>{}, defaultFile);
        QVERIFY(session->start());
        // The selected device's controller and its profile controller come after start() returns,
        // so they are polled for.
        QTRY_VERIFY(selected() != nullptr && selected()->selectedProfileController() != nullptr);
        QCOMPARE(selected()->modelType(), 1);
    }

private slots:
    // Runs after every slot, failed or not, so the session's destructor always stops the program
    // before the next one.
    void cleanup() { session.reset(); }

    void aProfileIsAddedAndRenamedButNotOntoATakenName() {
        startSession();
        // Counted after start, so the announcement's update is already in it.
        const size_t before = session->agent().count(kPrefsUpdate);

        addMaxProfile("Work");
        expectOneUpdate(before);
        // The newest frame's file snapshot already names the new profile.
        const auto sent = session->agent().received().back();
        QVERIFY(sent.defaultFile.find("\"Work\"") != std::string::npos);
        addMaxProfile("Play");
        expectOneUpdate(before + 1);

        // Renaming onto the taken Play is refused and sends nothing; only the rename to Studio
        // adds an update, as the check for before + 2 shows.
        controller().renameProfile(maxProfileKey("Work"), "Play");
        controller().renameProfile(maxProfileKey("Work"), "Studio");
        expectOneUpdate(before + 2);
        QVERIFY(savedProfile(savedPreferences(), "Studio"));
        QVERIFY(savedProfile(savedPreferences(), "Play"));
        QVERIFY(!savedProfile(savedPreferences(), "Work"));
        const auto sortedNames = [this] {
            QStringList names = selected()->profilesNames();
            names.sort();
            return names;
        };
        // Sorted first, since the order of profilesNames is not relied on.
        QTRY_COMPARE(sortedNames(), (QStringList{"Play", "Studio", "default"}));
    }

    void deletingAProfileDropsItsBindingsButTheDefaultProfileStays() {
        startSession();
        addMaxProfile("Work");
        controller().setActiveProfile(maxProfileKey("Work"));
        // Making Work active writes its key into the bind file.
        QVERIFY(bindingsName(maxProfileKey("Work")));
        // The announcement, the new profile and the binding.
        const size_t before = 3;
        QTRY_COMPARE(session->agent().count(kPrefsUpdate), before);

        // Deleting the default profile is refused and sends nothing; deleting Work sends the one
        // update expected below.
        controller().deleteProfile(kMaxDefault);
        controller().deleteProfile(maxProfileKey("Work"));
        expectOneUpdate(before);
        QVERIFY(!savedProfile(savedPreferences(), "Work"));
        QVERIFY(savedProfile(savedPreferences(), "default"));
        QVERIFY(!bindingsName(maxProfileKey("Work")));
        // The device falls back on its model's default profile.
        QTRY_COMPARE(selected()->selectedProfileKey(), kMaxDefault);
    }

    void anEditAfterSwitchingProfilesLandsInTheNewProfile() {
        startSession();
        ProfileController* work = activateMaxProfile("Work");
        QVERIFY(work != nullptr);
        QCOMPARE(work->profileKey(), maxProfileKey("Work"));
        QCOMPARE(selected()->selectedProfileKey(), maxProfileKey("Work"));
        // The default profile's button before the edit, to show afterwards that the edit did not
        // reach it.
        const auto defaultBefore = savedAction("default", "DeviceButton_1");

        ButtonController* button = work->button(0);
        QVERIFY(button != nullptr);
        button->prepareForButtonEdit();
        button->setEditActionType(ButtonController::Action_TypeText);
        button->setEditCommandAndCommandArgs("typed", "");
        // No context is given, so the action is the profile's global one, which savedAction looks
        // for.
        button->applyEditSettings();

        const auto edited = savedAction("Work", "DeviceButton_1");
        QVERIFY(edited);
        QCOMPARE((*edited)["ActionType"].get<std::string>(), std::string("typetext"));
        QCOMPARE(savedAction("default", "DeviceButton_1"), defaultBefore);
    }

    void aDialToggleSavesOnceAndReadsBackAfterARestart() {
        startSession();
        ProfileController* work = activateMaxProfile("Work");
        // Only the last control of the dial is bound.
        ButtonController* right = work->button(ButtonController::Button_DialRight);
        right->prepareForButtonEdit();
        right->setEditActionType(ButtonController::Action_TypeText);
        right->setEditCommandAndCommandArgs("right", "");
        right->applyEditSettings();
        // The announcement, the new profile, its activation binding and the dial edit.
        const size_t before = 4;
        QTRY_COMPARE(session->agent().count(kPrefsUpdate), before);
        // The spy and the rename watcher are made after the setup, so they see only the toggle.
        QSignalSpy toggled(work, &ProfileController::isDialToggledUpdated);
        FileReplacements saves("pelvane_default.json");

        work->toggleDial();
        // The toggle is saved in a single replacement of the preferences file.
        QCOMPARE(saves.count(), 1);

        QVERIFY(work->isDialToggled());
        QCOMPARE(toggled.count(), 1);
        expectOneUpdate(before);
        QCOMPARE((*savedAction("Work", "DeviceDialRight"))["Toggle"].get<bool>(), true);
        // The unbound DialLeft gets no action in the file.
        QVERIFY(!savedAction("Work", "DeviceDialLeft"));

        // The saved file seeds a fresh session, so the toggle is read back from disk rather than
        // from the old session's memory.
        const std::string saved = readFileBytes(defaultPreferencesFilePath());
        session.reset();
        startSession(saved);
        QTRY_VERIFY(selected()->profilesNames().contains("Work"));
        controller().setActiveProfile(maxProfileKey("Work"));
        QTRY_VERIFY(selected()->selectedProfileController()->isDialToggled());
    }

    void aJogWheelToggleOfUnboundControlsDisablesTheFirstOne() {
        startSession();
        ProfileController* work = activateMaxProfile("Work");
        // The announcement, the new profile and its binding; no jog wheel control is bound yet.
        const size_t before = 3;
        QTRY_COMPARE(session->agent().count(kPrefsUpdate), before);
        FileReplacements saves("pelvane_default.json");

        work->toggleJogWheel();
        QCOMPARE(saves.count(), 1);

        QVERIFY(work->isJogWheelToggled());
        expectOneUpdate(before);
        // With nothing bound, the toggle writes the first zone as a disabled action so that it has
        // a control to carry it.
        const auto first = savedAction("Work", "DeviceJogWheelZone-7");
        QVERIFY(first);
        QCOMPARE((*first)["ActionType"].get<std::string>(), std::string("disabled"));
        QCOMPARE((*first)["Toggle"].get<bool>(), true);

        // A second bound control: the batch flips both, with one save and one message.
        QTRY_VERIFY(!work->button(ButtonController::Button_JogWheelZone0)->isDefault());
        // Binding a second zone is a save and an update of its own, before the next toggle.
        ButtonController* zone = work->button(ButtonController::Button_JogWheelZone3);
        zone->prepareForButtonEdit();
        zone->setEditActionType(ButtonController::Action_TypeText);
        zone->setEditCommandAndCommandArgs("zone", "");
        zone->applyEditSettings();
        expectOneUpdate(before + 1);
        QCOMPARE(saves.count(), 2);

        // Both bound zones flip together in one save and one update; unbound zones stay out of the
        // file.
        work->toggleJogWheel();
        QCOMPARE(saves.count(), 3);
        QVERIFY(!work->isJogWheelToggled());
        expectOneUpdate(before + 2);
        QCOMPARE((*savedAction("Work", "DeviceJogWheelZone-7"))["Toggle"].get<bool>(), false);
        QCOMPARE((*savedAction("Work", "DeviceJogWheelZone-4"))["Toggle"].get<bool>(), false);
        QVERIFY(!savedAction("Work", "DeviceJogWheelZone-6"));

        work->toggleJogWheel();
        QCOMPARE(saves.count(), 4);
        QVERIFY(work->isJogWheelToggled());
        expectOneUpdate(before + 3);
        QCOMPARE((*savedAction("Work", "DeviceJogWheelZone-7"))["Toggle"].get<bool>(), true);
        QCOMPARE((*savedAction("Work", "DeviceJogWheelZone-4"))["Toggle"].get<bool>(), true);
    }

    void aToggleOnAProfileWithoutButtonsDoesNothing() {
        startSession();
        // Made directly rather than for a device, this profile controller has no buttons: the
        // toggles must neither signal nor touch the file.
        ProfileController profile(session->manager());
        QSignalSpy toggled(&profile, &ProfileController::isDialToggledUpdated);
        const std::string file = readFileBytes(defaultPreferencesFilePath());

        profile.toggleDial();
        profile.toggleJogWheel();

        QCOMPARE(toggled.count(), 0);
        QVERIFY(!profile.isDialToggled());
        QCOMPARE(readFileBytes(defaultPreferencesFilePath()), file);
    }

    void macrosGroupsAndStepsAreSavedMovedAndDeleted() {
        startSession();
        // Handed to expectOneUpdateAfterTheSave, which raises it on each call.
        size_t updates = session->agent().count(kPrefsUpdate);
        controller().addMacro("Greet");
        expectOneUpdateAfterTheSave(updates);
        QTRY_COMPARE(controller().listMacroNames(), QStringList{"Greet"});
        MacroController* macro = controller().getMacroController("Greet");
        QVERIFY(macro != nullptr);

        macro->addNewMacroGroup();
        expectOneUpdateAfterTheSave(updates);
        macro->addNewMacroGroup();
        expectOneUpdateAfterTheSave(updates);
        auto groups = macro->listMacroGroupControllers();
        // A list property's count and at take the property itself as their first argument.
        QTRY_COMPARE(groups.count(&groups), qsizetype{2});
        // QPointer turns null if a rebuild deletes the controller, so the identity checks below
        // tell a kept controller from a remade one.
        QPointer<MacroGroupController> first = groups.at(&groups, 0);
        QPointer<MacroGroupController> second = groups.at(&groups, 1);

        first->generateNewMacroActionInEdit();
        MacroGroupActionController* text = first->editMacroAction();
        // A new step starts as a mouse and system controls action before its type is changed.
        QCOMPARE(text->editActionType(),
                 int(MacroGroupActionController::MacroAction_MouseAndSystemControls));
        text->setEditActionType(MacroGroupActionController::MacroAction_TypeText);
        text->setEditCommandAndCommandArgs("hello", "");
        first->applyEditSettings();
        expectOneUpdateAfterTheSave(updates);
        first->generateNewMacroActionInEdit();
        first->editMacroAction()->setEditActionType(
            MacroGroupActionController::MacroAction_TypeKeystroke);
        first->applyEditSettings();
        expectOneUpdateAfterTheSave(updates);
        // Applying ends the edit, so no step is left in edit.
        QVERIFY(first->editMacroAction() == nullptr);

        auto steps = first->listMacroGroupActionControllers();
        QTRY_COMPARE(steps.count(&steps), qsizetype{2});
        QPointer<MacroGroupActionController> typed = steps.at(&steps, 0);
        // Flattens the first saved macro into step types, with "|" closing each group, so one
        // vector shows both order and grouping.
        auto savedSteps = [] {
            std::vector<std::string> types;
            const auto document = savedPreferences();
            for (const auto& group : document["Macros"][0]["MacroGroups"]) {
                for (const auto& step : group["Actions"]) {
                    types.push_back(step["ActionType"].get<std::string>());
                }
                types.push_back("|");
            }
            return types;
        };
        QCOMPARE(savedSteps(), (std::vector<std::string>{"typetext", "keypress", "|", "|"}));

        // savedSteps waits for the save, so the moved order is on disk before the update is
        // counted.
        first->moveActionFromToIndex(0, 1);
        QCOMPARE(savedSteps(), (std::vector<std::string>{"keypress", "typetext", "|", "|"}));
        expectOneUpdateAfterTheSave(updates);
        // The step's controller moves to index 1 rather than being remade.
        QTRY_COMPARE(steps.at(&steps, 1), typed.data());

        macro->moveGroupFromToIndex(0, 1);
        QCOMPARE(savedSteps(), (std::vector<std::string>{"|", "keypress", "typetext", "|"}));
        expectOneUpdateAfterTheSave(updates);
        QTRY_COMPARE(groups.at(&groups, 1), first.data());
        QCOMPARE(groups.at(&groups, 0), second.data());
        // Moving its group did not delete the step's controller either.
        QVERIFY(!typed.isNull());

        first->deleteActionController(typed);
        QCOMPARE(savedSteps(), (std::vector<std::string>{"|", "keypress", "|"}));
        expectOneUpdateAfterTheSave(updates);
        // Indexes 2 and -1 lie outside the two groups and change nothing; index 0 is now the empty
        // group, and only its deletion is saved and sent.
        macro->deleteMacroGroup(2);
        macro->deleteMacroGroup(-1);
        macro->deleteMacroGroup(0);
        QCOMPARE(savedSteps(), (std::vector<std::string>{"keypress", "|"}));
        expectOneUpdateAfterTheSave(updates);
        QTRY_COMPARE(groups.count(&groups), qsizetype{1});
        QCOMPARE(groups.at(&groups, 0), first.data());
    }

    void aMacroIsRenamedAndDeletedAndTheAgentIsToldEachTime() {
        startSession();
        controller().addMacro("Alpha");
        controller().addMacro("beta");
        QTRY_COMPARE(controller().listMacroNames(), (QStringList{"Alpha", "beta"}));
        QTRY_COMPARE(controller().listMacroNameIndex(), 1);
        MacroController* alpha = controller().getMacroController("Alpha");
        const size_t before = 3;
        QTRY_COMPARE(session->agent().count(kPrefsUpdate), before);

        // Renaming onto beta is refused; only the rename to Gamma is told to the agent.
        controller().renameMacro("Alpha", "beta");
        controller().renameMacro("Alpha", "Gamma");
        expectOneUpdate(before);
        // The names are sorted without regard to case: by plain byte order Gamma would come before
        // beta.
        QTRY_COMPARE(controller().listMacroNames(), (QStringList{"beta", "Gamma"}));
        // The rename keeps the same controller under the new name.
        QCOMPARE(controller().getMacroController("Gamma"), alpha);
        QTRY_COMPARE(controller().listMacroNameIndex(), 1);

        controller().deleteMacro("Gamma");
        expectOneUpdate(before + 1);
        QTRY_COMPARE(controller().listMacroNames(), QStringList{"beta"});
        QVERIFY(controller().getMacroController("Gamma") == nullptr);
    }

    // A handler of the controllers' signals may call back into the application controller.
    void signalsOfARebuildMayCallBackIntoTheController() {
        startSession();
        controller().addMacro("Alpha");
        QTRY_VERIFY(controller().getMacroController("Alpha") != nullptr);
        MacroController* alpha = controller().getMacroController("Alpha");
        int found = 0;
        // The handler looks the macro up again while the change is being handled; only a lookup
        // that finds the same controller counts.
        connect(alpha, &MacroController::macroChanged, this,
                [&] { found += controller().getMacroController("Alpha") == alpha ? 1 : 0; });
        alpha->addNewMacroGroup();
        QTRY_VERIFY(found >= 1);
    }

    void waitTimeRowsMapToPresetsBothWays_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("row");
        // Some rows are no preset's, such as rows 1 and 5 here, so a preset and its row part from
        // preset 1 on; each pair is checked both ways.
        for (const auto& [preset, row] : std::vector<std::pair<int, int>>{
                 {0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {7, 10}, {13, 18}}) {
            QTest::addRow("preset %d", preset) << preset << row;
        }
    }

    void waitTimeRowsMapToPresetsBothWays() {
        QFETCH(int, preset);
        QFETCH(int, row);
        QCOMPARE(MacroGroupActionController::waitTimeRow(static_cast<uint32_t>(preset)), row);
        QCOMPARE(MacroGroupActionController::waitTimePreset(row), static_cast<uint32_t>(preset));
    }

    void waitTimeRowsOfSeparatorsAndUnknownTimings() {
        // Preset 14, past the last one in the table (13 at row 18), falls back to row 0; row 5,
        // which no preset has, reads as preset 3, and a negative row as preset 0.
        QCOMPARE(MacroGroupActionController::waitTimeRow(14), 0);
        QCOMPARE(MacroGroupActionController::waitTimePreset(5), 3u);
        QCOMPARE(MacroGroupActionController::waitTimePreset(-3), 0u);
    }

    void settingsAreWrittenAndOnlyTheUpdateCheckIsToldToTheAgent() {
        startSession();
        ApplicationSettings& settings = session->manager().settings();
        // Taken before the changes; none of the first batch may send a settings update.
        const size_t before = session->agent().count(kSettingsUpdate);

        controller().setDownloadPermission(!controller().downloadPermission());
        controller().setInstallPermission(!controller().installPermission());
        controller().setConfigSyncPermission(!controller().configSyncPermission());
        controller().setCurrentUiThemeIndex(1 - controller().currentUiThemeIndex());
        QSignalSpy theme(&controller(), &ApplicationController::currentThemeIndexChanged);
        // Only two theme indexes are taken, so 2 is ignored without a signal.
        controller().setCurrentUiThemeIndex(2);
        QCOMPARE(theme.count(), 0);
        // 4 and -1 lie outside the four intervals listed at the end, and setting the current one
        // changes nothing, so none of the three sends an update.
        controller().setCheckUpdatesInterval(4);
        controller().setCheckUpdatesInterval(-1);
        controller().setCheckUpdatesInterval(controller().checkUpdatesInterval());
        AppSession::settle();
        QCOMPARE(session->agent().count(kSettingsUpdate), before);

        // (current + 1) % 4 always picks another valid interval, 3 wrapping to 0; with the
        // permission flip that makes exactly two settings updates.
        const int interval = (controller().checkUpdatesInterval() + 1) % 4;
        controller().setCheckUpdatesInterval(interval);
        controller().setCheckUpdatesPermission(!controller().checkUpdatesPermission());
        QTRY_COMPARE(session->agent().count(kSettingsUpdate), before + 2);

        // A second reader of the same file shows that each change reached the disk.
        ApplicationSettings reread(settings.settingsFilePath());
        QVERIFY(reread.load());
        QCOMPARE(reread.downloadPermission(), controller().downloadPermission());
        QCOMPARE(reread.installPermission(), controller().installPermission());
        QCOMPARE(reread.softwareConfigSyncPermission(), controller().configSyncPermission());
        QCOMPARE(reread.uiTheme(), controller().currentUiThemeIndex());
        QCOMPARE(reread.softwareCheckForUpdatesPermission(), controller().checkUpdatesPermission());
        // The file keeps the interval's value, looked up from the index the controller works with.
        QCOMPARE(reread.softwareCheckForUpdatesInterval(),
                 reread.softwareCheckForUpdatesIntervals()[static_cast<size_t>(interval)]);
        QCOMPARE(controller().checkUpdatesIntervals(),
                 (QStringList{"12 h", "24 h", "48 h", "72 h"}));
        QCOMPARE(controller().checkNotificationsIntervals(),
                 (QStringList{"OFF", "5 min", "10 min", "15 min", "20 min"}));
    }

    void applicationContextsFollowTheStore() {
        startSession();
        QCOMPARE(controller().addApplicationContextConfiguration("Editor", "/usr/bin/editor"), 0);
        // The same name, or the same program path, is refused with its reason's bit and adds
        // nothing.
        QCOMPARE(controller().addApplicationContextConfiguration("Editor", "/usr/bin/other"),
                 1 << ApplicationController::NameAlreadyExists);
        QCOMPARE(controller().addApplicationContextConfiguration("Other", "/usr/bin/editor"),
                 1 << ApplicationController::ProgramPathAlreadyExists);
        QCOMPARE(controller().appContextList(), QStringList{"Editor"});
        controller().setSelectedAppContext("Editor");
        // Index 0 stands for no configuration, as deleting the selected one shows below.
        QCOMPARE(controller().indexSelectedAppContext(), 1);

        QSignalSpy context(&controller(), &ApplicationController::selectedAppContextUpdated);
        controller().deleteConfiguration("Editor");
        // Deleting the selected configuration clears the selection and signals it once.
        QCOMPARE(controller().selectedAppContext(), QString());
        QCOMPARE(context.count(), 1);
        QCOMPARE(controller().indexSelectedAppContext(), 0);
    }

    // Back on the general bindings, the list shows them again, not the application's.
    void leavingAContextShowsTheGeneralBindingsAgain() {
        startSession();
        // The general action type of button 1, to compare with once the context is left.
        const int generalType = selected()->selectedProfileController()->button(0)->getActionType();
        useWriterContext();
        QVERIFY(bindTextInContext("in writer", "Writer"));
        QTRY_COMPARE(shownTextOfButtonOne(), QString("in writer"));

        // An empty name leaves the application's configuration for the general bindings.
        controller().setSelectedAppContext("");
        AppSession::settle();
        QTRY_COMPARE(selected()->selectedProfileController()->button(0)->getActionType(),
                     generalType);
        // The general binding shows no text, while the Writer text stays saved in the file.
        QCOMPARE(shownTextOfButtonOne(), QString());
        QCOMPARE(savedContextText("default", "DeviceButton_1", "Writer"), std::string("in writer"));
    }

    // The entry that takes the selection from an unplugged device shows and edits the
    // application's configuration that was chosen.
    void theSelectionAfterAnUnplugKeepsTheChosenContext() {
        startSession();
        session->setUptime(2);
        ConnectedDevice device(1, 1, true, "m1", "dummy", "dummy");
        QVERIFY(session->agent().report({device}));
        // The reported device takes the selection from the configuration entry.
        QTRY_VERIFY(!selected()->isConfiguration());
        useWriterContext();
        QVERIFY(bindTextInContext("in writer", "Writer"));
        QTRY_COMPARE(shownTextOfButtonOne(), QString("in writer"));

        // An empty report unplugs the device, and the selection falls back on the configuration
        // entry with the chosen context kept.
        QVERIFY(session->agent().report({}));
        QTRY_VERIFY(selected()->isConfiguration());
        QCOMPARE(controller().selectedAppContext(), QString("Writer"));
        QTRY_COMPARE(shownTextOfButtonOne(), QString("in writer"));
        QVERIFY(bindTextInContext("edited", "Writer"));
        // The edit made on that entry lands in the default profile's Writer action.
        QCOMPARE(savedContextText("default", "DeviceButton_1", "Writer"), std::string("edited"));
    }

    // A file that cannot be read is told of once, with the name it is then set aside under.
    void aDamagedFileIsToldOfOnceAndSetAsideAtTheNextSave() {
        // A copy left by an earlier run is removed first, so the comparison below sees only this
        // run's.
        const std::string keptAs = defaultPreferencesFilePath() + ".damaged";
        std::filesystem::remove(keptAs);
        // Cut off inside a key, so it does not parse.
        const std::string damaged = "{\"MajorVersion\": 1, \"MinorVersion\": 1, \"Profiles";
        session = std::make_unique<AppSession>(std::vector<std::string>{}, damaged);
        // Made before start, so the signal sent while the file is first read is not missed.
        QSignalSpy told(&controller(), &ApplicationController::preferencesDamaged);
        QVERIFY(session->start());
        QTRY_COMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QString::fromStdString(keptAs));
        // A forced update does not tell of the damage again.
        controller().forceUpdatePrefs();
        QCOMPARE(told.count(), 1);

        addMaxProfile("Work");
        QVERIFY(savedProfile(savedPreferences(), "Work"));
        // The first save set the damaged bytes aside unchanged under keptAs.
        QCOMPARE(readFileBytes(keptAs), damaged);
        controller().forceUpdatePrefs();
        QCOMPARE(told.count(), 1);
        std::filesystem::remove(keptAs);
    }

    void aReceiverClosesItsOwnAlertFromItsButton() {
        startSession();
        AlertsController& alerts = *controller().alertsController();
        ClosingReceiver receiver(alerts);
        auto alert = std::make_shared<UiAlert>("hash-1", "Title", &receiver);
        alert->addButton(std::make_shared<UiAlertButton>("OK", &receiver));
        QSignalSpy shown(&alerts, &AlertsController::showAlertToUi);
        QVERIFY(alerts.showAlert(alert));
        QTRY_COMPARE(shown.count(), 1);
        // Argument 5 of showAlertToUi is the list of buttons, each a map holding its text under
        // "txt".
        const auto buttons = shown.at(0).at(5).toList();
        QCOMPARE(buttons.at(0).toMap().value("txt").toString(), QString("OK"));

        // An empty text matches no button and is not passed on to the receiver.
        alerts.callbackAlertButton("hash-1", "");
        alerts.callbackAlertButton("hash-1", "OK");
        QCOMPARE(receiver.pressed, QStringList{"OK"});
        QCOMPARE(receiver.closed, QStringList{"hash-1"});
        // Once the alert is closed, its button does nothing.
        alerts.callbackAlertButton("hash-1", "OK");
        QCOMPARE(receiver.pressed, QStringList{"OK"});
    }

    void onPreferencesUpdatedRunsOnTheMainThreadAfterTheAgentsReload() {
        startSession();
        QSignalSpy prefs(&controller(), &ApplicationController::prefsUpdated);
        bool offMainThread = false;
        // A direct connection runs the lambda on the emitting thread, so it sees where
        // prefsUpdated is emitted from.
        connect(
            &controller(), &ApplicationController::prefsUpdated, this,
            [&] { offMainThread |= QThread::currentThread() != thread(); }, Qt::DirectConnection);
        // Written straight to the socket, so the program's link reads it on its own thread before
        // the controller reacts.
        const std::vector<uint8_t> reload = {'#', '_', 3, 0, 0, 0, 2, 0, 0, 0, '{', '}'};
        QVERIFY(session->agent().connection() >= 0);
        QVERIFY(ipctest::sendRaw(session->agent().connection(), reload));
        QTRY_VERIFY(prefs.count() >= 1);
        QVERIFY(!offMainThread);
    }
};

WHIRLEN_QT_TEST_MAIN(ApplicationControllerTest)
#include "ApplicationControllerTest.moc"
