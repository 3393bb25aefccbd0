#pragma once
// A console reporter that also keeps the time of every run, so that a benchmark program can
// close its output with each operation's median ("ratio ...", "time ..." lines).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
  }

  // 0 when the operation has no run.
  double median(const std::string& name) {
    std::vector<double>& t = times[name];
    if (t.empty()) return 0;
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
  }

  // The median of ours over that of raw; 0 when raw has no run.
  double ratio(const std::string& ours, const std::string& raw) {
    const double r = median(raw);
    return r > 0 ? median(ours) / r : 0;
  }

  std::map<std::string, std::vector<double>> times;  // by operation
};

// Runs the registered measurements with the command line's options into the reporter. A
// measurement that throws is reported and gives false, so that no figure comes from a failed run.
inline bool runBenchmarks(int& argc, char** argv, MedianReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  try {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  benchmark::Shutdown();
  return true;
}

}  // namespace bench_support
