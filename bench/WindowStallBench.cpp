// How long the window's main thread stalls after an edit, on a heavy user's preference files
// (S: the shipped file; M, L and, with --xl, XL of bench/HeavyPreferenceFile.h): the Apply of
// one binding as the action editor makes it, saved as the window saves it and without the save
// (what the view models and the documents do with it), a switch of profile and a new profile
// from the profile menu, a macro step's waiting time chosen in the macro editor (saved at once)
// and the switch that turns the shown profile's application-specific actions on or off.
//
// Measured in the window program itself, in process: its main document on an offscreen
// QGuiApplication with the renderer the program chooses, a Whirlen Max reported connected by
// the devices manager as the agent link reports it, and the edits made through the view models
// that the documents call. A precise timer ticks every 2 ms on the main thread; the longest gap
// between two ticks from the edit until the thread has been quiet for half a second, less the
// tick, is the stall. Prints a Markdown table of medians with the growth exponent between the
// two largest sizes (time ~ size^exponent); the goal is 100 ms at most at L.
//
//   window_stall_bench [--xl] [--runs N]

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/HeavyUserTable.h"
#include "shared/ipc/ConnectedDevice.h"
#include "shared/prefs/Paths.h"
#include "shared/prefs/PreferencesStore.h"
#include "ui/app/ApplicationController.h"
#include "ui/app/ApplicationFont.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/ButtonController.h"
#include "ui/app/DeviceController.h"
#include "ui/app/DevicesManager.h"
#include "ui/app/LocalizationManager.h"
#include "ui/app/MacroController.h"
#include "ui/app/MacroGroupActionController.h"
#include "ui/app/MacroGroupController.h"
#include "ui/app/ProfileController.h"
#include "ui/app/QmlTypeRegistration.h"
#include "ui/app/WindowRenderer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTickMs = 2;
// The main thread counts as quiet after this long without a stall over kBusyMs.
constexpr qint64 kQuietMs = 500;
constexpr qint64 kBusyMs = 10;

// A stall under the tick is not seen: it counts as one tick.
double tickOrMore(double seconds) {
    return std::max(seconds, kTickMs / 1000.0);
}

// Runs work on the main thread's event loop and returns the longest time, in seconds, that the
// thread did not get back to its timers from then until it has been quiet.
double longestStall(const std::function<void()>& work) {
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 lastBusy = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(kTickMs);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 stall = now - lastTick - kTickMs;
        lastTick = now;
        longest = std::max(longest, stall);
        if (stall > kBusyMs) {
            lastBusy = now;
        }
        if (now - lastBusy > kQuietMs) {
            loop.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        ticks.start();
        work();
    });
    loop.exec();
    return static_cast<double>(longest) / 1000.0;
}

const char* const kApply = "Apply of one binding, saved: longest stall (s)";
const char* const kApplyUnsaved = "Apply of one binding, not saved: longest stall (s)";
const char* const kSwitch = "profile switch: longest stall (s)";
const char* const kNewProfile = "new profile: longest stall (s)";
const char* const kWaitTime = "macro step's wait time: longest stall (s)";
const char* const kAppSpecific = "application-specific switch: longest stall (s)";
const std::vector<const char*> kRows = {kApply,      kApplyUnsaved, kSwitch,
                                        kNewProfile, kWaitTime,     kAppSpecific};

// The window program's main document on one default file after another, with a Whirlen Max
// reported connected, as the program shows it.
class Window {
public:
    Window() {
        QQuickStyle::setStyle("Basic");
        applyApplicationFont(":/Ui/Assets/Fonts/Poppins-Bold.ttf",
                             ":/Ui/Assets/Fonts/Poppins-Regular.ttf");
        manager_.localizationManager()->setEngine(&engine_);
        registerQmlTypes();
        addImageProviders(engine_);
    }
    ~Window() { manager_.stop(); }

    // The window on that default file; false when it shows no controller.
    bool open(const std::string& defaultFile) {
        fs::copy_file(defaultFile, defaultPreferencesFilePath(),
                      fs::copy_options::overwrite_existing);
        std::ofstream(profileBindFilePath()) << R"({"ProfileBind":[]})";
        if (engine_.rootObjects().isEmpty()) {
            engine_.load(QUrl("qrc:/Ui/main.qml"));
            manager_.start();
        } else {
            store().reload(false);
            store().load();
        }
        manager_.devicesManager()->onConnectedDevices(
            {ConnectedDevice(kWhirlenDeviceType, 1, true, "bench-max", "1", "1")});
        longestStall([] {});
        controller_ = engine_.rootObjects().isEmpty() ? nullptr
                                                      : engine_.rootObjects()
                                                            .front()
                                                            ->property("appController")
                                                            .value<ApplicationController*>();
        return controller_ != nullptr && firstButton() != nullptr;
    }

    ApplicationController& controller() { return *controller_; }
    PreferencesStore& store() { return manager_.preferencesStore(); }

    // The first main button of the shown profile.
    ButtonController* firstButton() {
        DeviceController* device = controller_->selectedDevice();
        ProfileController* profile = device ? device->selectedProfileController() : nullptr;
        return profile ? profile->button(0) : nullptr;
    }

    // Two profiles of the Whirlen Max to switch between.
    std::vector<QString> maxProfileKeys() {
        std::vector<QString> keys;
        for (const auto& [key, profile] : store().profiles()) {
            if (profile->deviceModel() == 1 && keys.size() < 2) {
                keys.push_back(QString::fromStdString(key));
            }
        }
        return keys;
    }

    // A name no profile has: a reload keeps the profiles made on the file before.
    QString newProfileName() { return QString("Bench %1").arg(profilesMade_++); }

    // The first step of the first macro's first group, as the macro editor lists it; the
    // shipped file has no macro, and gets one with a step.
    MacroGroupActionController* firstMacroStep() {
        // The view models follow each edit on the event loop.
        if (controller_->listMacroNames().isEmpty()) {
            longestStall([&] { controller_->addMacro("Bench macro"); });
            MacroController* macro = controller_->getMacroController("Bench macro");
            longestStall([&] {
                if (macro) {
                    macro->addNewMacroGroup();
                }
            });
            longestStall([&] {
                if (MacroGroupController* group = firstGroup()) {
                    group->generateNewMacroActionInEdit();
                    group->applyEditSettings();
                }
            });
        }
        MacroGroupController* group = firstGroup();
        auto steps = group ? group->listMacroGroupActionControllers()
                           : QQmlListProperty<MacroGroupActionController>();
        return steps.count != nullptr && steps.count(&steps) > 0 ? steps.at(&steps, 0) : nullptr;
    }

private:
    MacroGroupController* firstGroup() {
        const QStringList names = controller_->listMacroNames();
        MacroController* macro =
            names.isEmpty() ? nullptr : controller_->getMacroController(names[0]);
        auto groups =
            macro ? macro->listMacroGroupControllers() : QQmlListProperty<MacroGroupController>();
        return groups.count != nullptr && groups.count(&groups) > 0 ? groups.at(&groups, 0)
                                                                    : nullptr;
    }

    ApplicationManager& manager_ = ApplicationManager::instance();
    QQmlApplicationEngine engine_;
    ApplicationController* controller_ = nullptr;
    int profilesMade_ = 0;
};

// Binds a keystroke of another key each time, as the action editor applies it.
bool applyOneBinding(Window& window, int round, bool save) {
    ButtonController* button = window.firstButton();
    if (!button) {
        return false;
    }
    button->prepareForButtonEdit();
    button->setEditActionType(ButtonController::Action_TypeKeystroke);
    button->setEditPressKey('A' + round % 26);
    return button->applyEditSettings(window.controller().selectedAppContext(), save) ==
           ButtonController::Refusal_None;
}

bool measure(Window& window, const std::string& file, int runs, HeavyFigures& figures) {
    if (!window.open(file)) {
        std::fprintf(stderr, "the window shows no controller\n");
        return false;
    }
    std::vector<QString> keys = window.maxProfileKeys();
    if (keys.size() < 2) {
        // The shipped file has only the default profile to switch from.
        longestStall([&] { window.controller().addProfile("Second"); });
        keys = window.maxProfileKeys();
    }
    if (!window.firstButton() || keys.size() < 2) {
        std::fprintf(stderr, "the window shows no profile of the Whirlen Max\n");
        return false;
    }
    MacroGroupActionController* step = window.firstMacroStep();
    if (!step) {
        std::fprintf(stderr, "the window shows no macro step\n");
        return false;
    }
    bool taken = true;
    std::vector<double> saved;
    std::vector<double> unsaved;
    std::vector<double> switched;
    std::vector<double> created;
    std::vector<double> waited;
    std::vector<double> appSpecific;
    for (int round = 0; round < runs; ++round) {
        saved.push_back(longestStall([&] { taken = applyOneBinding(window, 2 * round, true); }));
        unsaved.push_back(
            longestStall([&] { taken = applyOneBinding(window, 2 * round + 1, false) && taken; }));
        switched.push_back(longestStall(
            [&] { window.controller().setActiveProfile(keys[(round + 1) % keys.size()]); }));
        created.push_back(
            longestStall([&] { window.controller().addProfile(window.newProfileName()); }));
        // Rows 1 and 2 of the waiting-time list in turn, so that each choice changes the step.
        waited.push_back(longestStall([&] { step->setIndexWaitTimeType(1 + round % 2); }));
        ProfileController* shown =
            window.controller().selectedDevice()->selectedProfileController();
        appSpecific.push_back(
            longestStall([&] { shown->setAppSpecificActive(!shown->appSpecificActive()); }));
    }
    if (!taken) {
        std::fprintf(stderr, "the profile did not take the binding\n");
        return false;
    }
    figures[kApply] = tickOrMore(medianOf(saved));
    figures[kApplyUnsaved] = tickOrMore(medianOf(unsaved));
    figures[kSwitch] = tickOrMore(medianOf(switched));
    figures[kNewProfile] = tickOrMore(medianOf(created));
    figures[kWaitTime] = tickOrMore(medianOf(waited));
    figures[kAppSpecific] = tickOrMore(medianOf(appSpecific));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const HeavyBenchOptions options = parseHeavyBenchOptions(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "window-stall-XXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    // The program's folders, and an agent link that finds no agent, inside the bench's folder.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        setenv(name, folder.c_str(), 1);
    }
    const std::string runtime = folder + "/runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    chooseWindowRenderer();
    initializeGlobals();
    // No update check: its failure to reach the service is not the window's work.
    std::ofstream(settingsDirectory() + "/ApplicationSettings.ini")
        << "[ApplicationSettings]\nSoftwareCheckForUpdatesPermission=0\n";
    Window window;

    const int result =
        runHeavySizes(folder, options, kRows, [&](const std::string& path, HeavyFigures& figures) {
            return measure(window, path, options.runs, figures);
        });
    // The last edit's save may still be under way; its folder must outlast it.
    window.store().waitForSaves();
    std::error_code error;
    fs::remove_all(folder, error);
    return result;
}
