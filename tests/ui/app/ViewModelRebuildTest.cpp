// After an edit the window brings up to date only what the edit touched; what it then shows
// must be what rebuilding everything from the store shows. Each edit of the table is made
// through the view models as the window makes it, and the view models are compared before and
// after the store has told every subscriber that everything changed.

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/app/AppSession.h"
#include "tests/ui/app/QtTestMain.h"
#include "ui/app/ButtonController.h"
#include "ui/app/DeviceController.h"
#include "ui/app/MacroController.h"
#include "ui/app/MacroGroupActionController.h"
#include "ui/app/MacroGroupController.h"
#include "ui/app/ProfileController.h"

namespace {

// Checks that after an edit the view models show the same thing an update of everything from the
// store shows. describe flattens the application controller, its macros, the selected device's
// profile list and every control's bindings in the shown profile into lines. startSession builds a
// fixed state, and each data row applies one edit through the same calls the window makes. The
// test then compares the description with the state before the edit and with what fullRebuild
// gives once the store has notified every subscriber. NoticeRecorder subscribes to the store and
// records which profiles and macros each change notice names, and signal spies check that one
// Apply emits only the shown profile's update.
const QString kWork = "Profile##whirlen#whirlenmax#Work";
// Keys of the profiles startSession adds; the key ends with the name given to addProfile, as the
// check at the end of startSession shows for Work.
const QString kPlay = "Profile##whirlen#whirlenmax#Play";
// describe(profile) walks every control index from 0 to Button_Count - 1.
constexpr int kControls = ButtonController::Button_Count;

using Edit = std::function<void(ApplicationController&)>;

// Every field an edit can change goes into one '|'-joined line, followed by one field per
// modifier, so any difference between two bindings changes the line; a missing button gives
// "none".
QString describe(const ButtonController* button) {
    if (button == nullptr) {
        return "none";
    }
    QStringList fields{QString::number(button->getActionType()),
                       QString::number(button->mainActionType()),
                       QString::number(button->getPressKey()),
                       button->getMacroToRun(),
                       button->getCommandName(),
                       button->getCommandArgs(),
                       button->getTypeText(),
                       button->getSwitchToProfileKey(),
                       QString::number(button->getRepeatType()),
                       button->comment(),
                       QString::number(button->isDefault()),
                       QString::number(button->toggle())};
    for (int modifier = 0; modifier < ButtonController::ModifierType_Count; ++modifier) {
        fields << QString::number(
            button->getModifierStatus(static_cast<ButtonController::ModifierType>(modifier)));
    }
    return fields.join('|');
}

// After a header and a flags line, each control gives one line such as "3: <binding> / global
// <global setting>", so both the binding in the current context and the global one are compared.
QStringList describe(ProfileController* profile) {
    if (profile == nullptr) {
        return {"no profile"};
    }
    QStringList lines{profile->profileKey() + " " + profile->name(),
                      QString("default %1 selected %2 app %3 dial %4 jog %5")
                          .arg(profile->isDefault())
                          .arg(profile->isSelected())
                          .arg(profile->appSpecificActive())
                          .arg(profile->isDialToggled())
                          .arg(profile->isJogWheelToggled())};
    for (int control = 0; control < kControls; ++control) {
        lines << QString("%1: %2 / global %3")
                     .arg(control)
                     .arg(describe(profile->button(static_cast<uint32_t>(control))))
                     .arg(describe(profile->getActionDefaultProfileSetting(control)));
    }
    return lines;
}

// Only the number of groups and of steps per group are shown, not the steps' contents, so a
// changed wait time leaves this unchanged.
QStringList describe(MacroController* macro) {
    QStringList lines{macro->name()};
    auto groups = macro->listMacroGroupControllers();
    // QQmlListProperty's count and at are function pointers that take the property itself, hence
    // &groups.
    for (qsizetype i = 0; i < groups.count(&groups); ++i) {
        auto steps = groups.at(&groups, i)->listMacroGroupActionControllers();
        lines << QString("group %1: %2 steps").arg(i).arg(steps.count(&steps));
    }
    return lines;
}

// What the window shows: the application's lists, the selected device's profiles and the
// bindings of the one it shows.
QStringList describe(ApplicationController& controller) {
    // Application-wide lists and selections come first, so a change to contexts or macro names
    // shows even when no profile changes.
    QStringList lines{"contexts " + controller.appContextList().join(','),
                      "context " + controller.selectedAppContext(),
                      "macros " + controller.listMacroNames().join(','),
                      QString("macro index %1").arg(controller.listMacroNameIndex())};
    // Macros are described in the order of listMacroNames, and each listed name must resolve to a
    // controller, since describe dereferences it.
    for (const QString& name : controller.listMacroNames()) {
        lines << describe(controller.getMacroController(name));
    }
    DeviceController* device = controller.selectedDeviceController();
    if (device == nullptr) {
        // With no selected device the description stops here, after the application's lines.
        return lines << "no device";
    }
    lines << "profiles " + device->profilesNames().join(',')
          << "others " + device->profilesNamesWithoutSelected().join(',')
          << "selected " + device->selectedProfileKey();
    // Every profile's key and name, in list order, so a rename of a profile that is not shown is
    // still seen.
    auto profiles = device->availableProfiles();
    for (qsizetype i = 0; i < profiles.count(&profiles); ++i) {
        ProfileController* profile = profiles.at(&profiles, i);
        lines << profile->profileKey() + " " + profile->name();
    }
    return lines + describe(device->selectedProfileController());
}

// Binds the control of the shown profile, in the selected context, as the action editor does.
void bind(ApplicationController& controller, int control,
          const std::function<void(ButtonController&)>& edit) {
    // Follows the action editor's sequence: prepare the edit copy, change it, then apply it to
    // whichever context setSelectedAppContext last chose, so the same control can carry different
    // bindings per context, as control 1 does after startSession.
    ButtonController* button =
        controller.selectedDeviceController()->selectedProfileController()->button(
            static_cast<uint32_t>(control));
    button->prepareForButtonEdit();
    edit(*button);
    button->applyEditSettings(controller.selectedAppContext());
}

void typeText(ApplicationController& controller, int control, const QString& text) {
    bind(controller, control, [&](ButtonController& button) {
        button.setEditActionType(ButtonController::Action_TypeText);
        // The text to type goes in the command field, with empty arguments.
        button.setEditCommandAndCommandArgs(text, "");
    });
}

void runMacro(ApplicationController& controller, int control, const QString& macro) {
    bind(controller, control, [&](ButtonController& button) {
        button.setEditActionType(ButtonController::Action_RunMacro);
        button.setMacroToRun(macro);
    });
}

// The macro must exist and have at least one group; in startSession only Beta gets one.
MacroGroupController* firstGroup(ApplicationController& controller, const QString& macro) {
    auto groups = controller.getMacroController(macro)->listMacroGroupControllers();
    return groups.at(&groups, 0);
}

// Needs a step in that first group, which addStepToBeta provides.
MacroGroupActionController* firstStep(ApplicationController& controller, const QString& macro) {
    auto steps = firstGroup(controller, macro)->listMacroGroupActionControllers();
    return steps.at(&steps, 0);
}

ProfileController* shownProfile(ApplicationController& controller) {
    return controller.selectedDeviceController()->selectedProfileController();
}

// Edits that more than one table makes.
void addStepToBeta(ApplicationController& controller) {
    MacroGroupController* group = firstGroup(controller, "Beta");
    // Creates a new step in the group's edit state; applyEditSettings then commits it to the
    // group.
    group->generateNewMacroActionInEdit();
    group->applyEditSettings();
}

void chooseBetasFirstWaitTime(ApplicationController& controller) {
    // Wait-time type 2 of Beta's first step.
    firstStep(controller, "Beta")->setIndexWaitTimeType(2);
}

void toggleDialInWriter(ApplicationController& controller) {
    // Toggles the dial for the Writer context of the shown profile.
    shownProfile(controller)->toggleDial("Writer");
}

void turnApplicationSpecificOff(ApplicationController& controller) {
    shownProfile(controller)->setAppSpecificActive(false);
}

// What each of the store's notices said its change touched, by the names of the profiles and
// macros it names.
class NoticeRecorder : public PreferencesUpdateSubscriber {
public:
    // Subscribes for the recorder's lifetime only, so it hears only the edits made while it
    // exists; the store must outlive it.
    explicit NoticeRecorder(PreferencesStore& store) : store_(store) { store_.subscribe(this); }
    ~NoticeRecorder() override { store_.unsubscribe(this); }

    // Builds one string per notice: the profile-list and context flags, then for each profile in
    // the store "profile <name>" if it is the notice's profile and "actions of <name>" if its
    // actions were touched, then the touched macros, all in the store's order; a binding made on
    // Work gives "profile Work, actions of Work".
    void onPreferencesChanged(const PreferencesChange& change) override {
        QStringList parts;
        if (change.touchesProfileList()) {
            parts << "profile list";
        }
        if (change.touchesContexts()) {
            parts << "contexts";
        }
        for (const auto& [key, profile] : store_.profiles()) {
            const QString name = QString::fromStdString(profile->name());
            if (key == change.profileKey()) {
                parts << "profile " + name;
            }
            if (change.touchesActionsOf(key)) {
                parts << "actions of " + name;
            }
        }
        for (const auto& [key, macro] : store_.macros()) {
            if (change.touchesMacro(key)) {
                parts << "macro " + QString::fromStdString(macro->name());
            }
        }
        // One entry per notice, so the tests also see how many notices an edit sent.
        notices << parts.join(", ");
    }

    QStringList notices;

private:
    PreferencesStore& store_;
};

}  // namespace

// Lets the data columns hold edits.
Q_DECLARE_METATYPE(Edit)

class ViewModelRebuildTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppSession> session;

    ApplicationController& controller() { return session->controller(); }

    // Two Max profiles, Work shown; two macros that Work's buttons run, one of them also in
    // the Writer application; a macro group with a step.
    void startSession() {
        // Each test function calls startSession itself, so a test gets a fresh session and its own
        // starting state.
        session = std::make_unique<AppSession>();
        QVERIFY(session->start());
        QTRY_VERIFY(controller().selectedDeviceController() != nullptr);
        controller().addProfile("Play");
        controller().addProfile("Work");
        controller().setActiveProfile(kWork);
        controller().addMacro("Alpha");
        controller().addMacro("Beta");
        // The call must return 0, which the test treats as success.
        QCOMPARE(controller().addApplicationContextConfiguration("Writer", "/usr/bin/writer"), 0);
        // Lets queued updates finish before the bindings are made on the new profile and context.
        AppSession::settle();
        // These three bindings go into whichever context is selected after startup, before Writer
        // is chosen.
        runMacro(controller(), 1, "Alpha");
        runMacro(controller(), 2, "Beta");
        typeText(controller(), 3, "general");
        // From here on Writer is selected, and the rows' edits happen in Writer unless they change
        // the context first.
        controller().setSelectedAppContext("Writer");
        // Overrides control 1 in Writer only, so the same control runs Alpha outside Writer and
        // Beta in it.
        runMacro(controller(), 1, "Beta");
        typeText(controller(), 4, "in writer");
        MacroController* beta = controller().getMacroController("Beta");
        QVERIFY(beta != nullptr);
        beta->addNewMacroGroup();
        AppSession::settle();
        addStepToBeta(controller());
        AppSession::settle();
        // Adding macros, a context and bindings must leave Work as the shown profile.
        QCOMPARE(controller().selectedDeviceController()->selectedProfileKey(), kWork);
    }

    QStringList fullRebuild() {
        // A notice with no particular change stands for everything changing, so every subscriber
        // refreshes everything from the store.
        session->store().notifySubscribers();
        AppSession::settle();
        return describe(controller());
    }

private slots:
    // No init is needed, because each test function starts its own session.
    void cleanup() { session.reset(); }

    void anEditShowsWhatARebuildOfEverythingShows_data() {
        QTest::addColumn<Edit>("edit");
        // Whether the window shows something else after it.
        QTest::addColumn<bool>("shows");
        // Most rows change what the window shows, so shows defaults to true.
        const auto row = [](const char* name, const Edit& edit, bool shows = true) {
            QTest::newRow(name) << edit << shows;
        };
        row("binding", [](ApplicationController& c) { typeText(c, 0, "new"); });
        row("binding over a binding", [](ApplicationController& c) { typeText(c, 4, "again"); });
        row("binding outside the context", [](ApplicationController& c) {
            // Switches away from Writer first, so the binding lands outside that context.
            c.setSelectedAppContext("");
            typeText(c, 3, "outside");
        });
        row("unbinding", [](ApplicationController& c) {
            bind(c, 4, [](ButtonController& button) { button.resetToDefault(); });
        });
        row("macro renamed", [](ApplicationController& c) { c.renameMacro("Beta", "Gamma"); });
        row("macro deleted", [](ApplicationController& c) { c.deleteMacro("Beta"); });
        row("macro added", [](ApplicationController& c) { c.addMacro("Delta"); });
        row("macro group added",
            [](ApplicationController& c) { c.getMacroController("Alpha")->addNewMacroGroup(); });
        row("macro step added", addStepToBeta);
        // The macro editor's steps show no waiting time.
        row("macro step's wait time", chooseBetasFirstWaitTime, false);
        row("profile renamed", [](ApplicationController& c) { c.renameProfile(kWork, "Office"); });
        row("profile not shown renamed",
            [](ApplicationController& c) { c.renameProfile(kPlay, "Games"); });
        // Deletes the profile that is shown, so the selection must move to another one.
        row("profile deleted", [](ApplicationController& c) { c.deleteProfile(kWork); });
        row("profile switched", [](ApplicationController& c) { c.setActiveProfile(kPlay); });
        row("context added", [](ApplicationController& c) {
            c.addApplicationContextConfiguration("Editor", "/usr/bin/editor");
        });
        row("context deleted", [](ApplicationController& c) { c.deleteConfiguration("Writer"); });
        row("dial toggled", toggleDialInWriter);
        row("application-specific actions turned off", turnApplicationSpecificOff);
        // The tests' folder has no backup to reset from: the file is read again, as a reload
        // after another program wrote it is.
        row(
            "reset", [](ApplicationController& c) { c.clearAllPreferences(); }, false);
    }

    // The description is taken after the edit has settled and is compared twice: with the one
    // before, to see whether anything changed, and with the description after a full rebuild, to
    // see that the partial update missed nothing.
    void anEditShowsWhatARebuildOfEverythingShows() {
        QFETCH(Edit, edit);
        QFETCH(bool, shows);
        startSession();
        const QStringList before = describe(controller());
        edit(controller());
        AppSession::settle();
        const QStringList shown = describe(controller());
        QCOMPARE(shown != before, shows);
        QCOMPARE(shown, fullRebuild());
    }

    // The store's writer copies what an edit's notice names, and the window brings it up to
    // date: an edit names what it changed, and no more.
    void anEditNamesWhatItChanged_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("notice");
        const auto row = [](const char* name, const Edit& edit, const QString& notice) {
            QTest::newRow(name) << edit << notice;
        };
        // A binding names both the profile and its actions.
        row(
            "binding", [](ApplicationController& c) { typeText(c, 0, "new"); },
            "profile Work, actions of Work");
        row("dial toggled", toggleDialInWriter, "profile Work, actions of Work");
        // Turning application-specific actions off changes the profile but not its actions.
        row("application-specific actions turned off", turnApplicationSpecificOff, "profile Work");
        row("macro step added", addStepToBeta, "macro Beta");
        row("macro step's wait time", chooseBetasFirstWaitTime, "macro Beta");
    }

    void anEditNamesWhatItChanged() {
        QFETCH(Edit, edit);
        QFETCH(QString, notice);
        startSession();
        // Made after startSession, so the edits of the setup are not recorded.
        NoticeRecorder recorder(session->store());
        edit(controller());
        // No settling before this check, so the notice must arrive during the edit call itself,
        // and exactly one must arrive.
        QCOMPARE(recorder.notices, QStringList{notice});
    }

    // A macro's groups are made when the editor first asks for them: what was edited before
    // shows then.
    void aMacroFirstShownAfterItsEditsShowsThem() {
        startSession();
        MacroController* alpha = controller().getMacroController("Alpha");
        // Two groups are added to Alpha, whose groups have not been asked for yet.
        alpha->addNewMacroGroup();
        alpha->addNewMacroGroup();
        AppSession::settle();
        // The rename makes the controller reached under the new name show the groups added before
        // it.
        controller().renameMacro("Alpha", "Omega");
        AppSession::settle();
        QCOMPARE(describe(controller().getMacroController("Omega")),
                 (QStringList{"Omega", "group 0: 0 steps", "group 1: 0 steps"}));
        QCOMPARE(describe(controller()), fullRebuild());
    }

    // An Apply of one binding brings up to date the profile shown, and nothing else: not the
    // macros, not the lists of profiles, not the selection (on which every row of the profile
    // menu hangs).
    void anApplyOfOneBindingRebuildsOnlyItsProfile() {
        startSession();
        MacroController* alpha = controller().getMacroController("Alpha");
        DeviceController* device = controller().selectedDeviceController();
        ProfileController* work = device->selectedProfileController();
        // The spies are set up before the edit, so they count only what the one Apply emits.
        QSignalSpy macros(&controller(), &ApplicationController::listMacroControllersUpdated);
        QSignalSpy macro(alpha, &MacroController::macroChanged);
        QSignalSpy profiles(device, &DeviceController::availableProfilesUpdated);
        QSignalSpy selection(device, &DeviceController::selectedProfileControllerChanged);
        QSignalSpy buttons(work, &ProfileController::listButtonsUpdated);

        typeText(controller(), 0, "only here");
        AppSession::settle();

        QCOMPARE(work->button(0)->getTypeText(), QString("only here"));
        // The shown profile may emit its update more than once, so only at least one emission is
        // required.
        QVERIFY(buttons.count() >= 1);
        QCOMPARE(macros.count(), 0);
        QCOMPARE(macro.count(), 0);
        // The profile list and the selection must not be emitted, since every row of the profile
        // menu depends on the selection.
        QCOMPARE(profiles.count(), 0);
        QCOMPARE(selection.count(), 0);
    }
};

WHIRLEN_QT_TEST_MAIN(ViewModelRebuildTest)
#include "ViewModelRebuildTest.moc"
