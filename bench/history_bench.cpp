// What the run history costs a rename run as the desktop program makes it: N files renamed
// through runRecorded with the history journal written ahead, against the same run with no
// journal at all, in alternating rounds of one process. Prints both medians and their ratio.
//
//   history_bench [FILES=100000] [ROUNDS=5]

#include "core/codec.h"
#include "core/run_control.h"
#include "filelist/file_list.h"
#include "tasks/run_controller.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace qv;

class Quiet : public Notifier {
    void showBalloon(const std::string&, const std::string&, int) override {}
    void showTip(const std::string&, const std::string&) override {}
};
Quiet quiet;

PanelState replaceState(const std::string& from, const std::string& to) {
    PanelState s;
    s.setFlag("单选框替换文件名", true);
    s.set("编辑框替换源", from);
    s.set("编辑框替换标", to);
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Loads the folder's files as the list of a run and renames stem `from` to `to`; seconds.
double timedRun(const fs::path& folder, int files, const std::string& from, const std::string& to, RunHistory* history) {
    FileList list;
    list.tasks().setPresenter(&quiet);
    const std::string gbFolder = diskToGb(folder.string()) + "/";
    for (int i = 0; i < files; ++i)
        list.setChecked(list.addEntry(gbFolder + from + std::to_string(i) + ".txt"), true);
    RunJournalPlan plan;
    plan.history = history;
    plan.header = {epochMs(), "bench", gbFolder, "bench"};
    const auto start = std::chrono::steady_clock::now();
    const RecordedRun run = runRecorded(RunMode::renameMode, panelReplace, replaceState(from, to), list, nullptr, plan);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.outcome.failed != 0)
        std::fprintf(stderr, "history_bench: %d renames failed\n", run.outcome.failed);
    discardJournal();
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const fs::path work = fs::temp_directory_path() / ("quorvane-history-bench-" + std::to_string(::getpid()));
    fs::create_directories(work / "d");
    for (int i = 0; i < files; ++i)
        std::ofstream(work / "d" / ("a" + std::to_string(i) + ".txt")) << i;
    RunHistory history(diskToGb((work / "state").string()) + "/");
    std::vector<double> with, without;
    for (int r = 0; r < rounds; ++r) {
        // a -> b with the history, b -> a without: each round leaves the folder as it found it.
        with.push_back(timedRun(work / "d", files, "a", "b", &history));
        without.push_back(timedRun(work / "d", files, "b", "a", nullptr));
    }
    std::printf("files %d, rounds %d\n", files, rounds);
    std::printf("rename run with the history journal   %.3f s (median)\n", median(with));
    std::printf("rename run without a journal          %.3f s (median)\n", median(without));
    std::printf("with / without                        %.2f\n", median(with) / median(without));
    std::error_code ec;
    fs::remove_all(work, ec);
    return 0;
}
