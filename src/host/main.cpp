#include "host/model/workspace.h"
#include "host/options.h"
#include "host/unattended/unattended.h"
#include "host/window/main_window.h"
#include "platform/format.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <iostream>

namespace zembrolin::host {

namespace {

enum TExitStatus { Success = 0, RunFailed = 1, CannotStart = 2 };

std::string PlugInPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libzembrolin.so");
}

void SelectParcels(TFeatureLayer& parcels, const TOptions& options)
{
    const std::vector<int> all = parcels.Class()->Data().Fids();
    for (const int fid : options.SelectedFids)
        if (!std::ranges::binary_search(all, fid))
            throw EUsageError(
                Format("there is no FID %d among the %d parcels", fid, std::ssize(all)));
    const std::vector<int>& selected = options.SelectAll ? all : options.SelectedFids;
    parcels.FSelection.insert(selected.begin(), selected.end());
}

bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Windows then exist in memory only, and Qt keeps its complaints about that to itself.
void DoWithoutDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << text.toStdString() << '\n';
    });
}

TExitStatus Run(const TOptions& options, char** programName)
{
    // A script waits its turn before it reads the table, which the run ahead of it will change.
    const auto folder =
        MakeCom<TWorkspace>(std::filesystem::absolute(options.Shapefile).parent_path());
    if (options.Unattended)
        folder->Lock();

    THost host;
    const TComPtr<TFeatureLayer> parcels = host.OpenShapefile(options.Shapefile);
    SelectParcels(*parcels, options);
    host.LoadPlugIn(PlugInPath());

    if (options.Unattended)
        DoWithoutDisplay();
    else if (!HasDisplay())
        throw EUsageError("there is no display for the window, but --unattended needs none");
    int argumentCount = 1;
    const QApplication application(argumentCount, programName);
    // Qt has just adopted the user's locale, but the numbers in a table always have a point.
    std::setlocale(LC_NUMERIC, "C");

    if (options.Unattended)
        return RunUnattended(host, *parcels, options.AcceptMissingTiles) ? Success : RunFailed;
    TMainWindow window(host, parcels);
    window.show();
    QApplication::exec();
    return Success;
}

} // namespace

} // namespace zembrolin::host

int main(int argc, char** argv)
{
    using namespace zembrolin::host;
    // A limit on the size of files then fails a write, which is reported, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const TOptions options = ParseOptions({argv + 1, argv + argc});
        if (!options.Help)
            return Run(options, argv);
        std::cout << HelpText;
        return Success;
    } catch (const EUsageError& error) {
        std::cerr << "zembrolin-host: " << error.what() << " (see --help)\n";
    } catch (const std::exception& error) {
        std::cerr << "zembrolin-host: " << error.what() << '\n';
    }
    return CannotStart;
}
