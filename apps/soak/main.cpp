#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "apps/soak/level_load_cycle.h"
#include "apps/soak/soak_command_line.h"
#include "apps/soak/soak_run.h"
#include "engine/log/log.h"

// Present only in a sanitizer build; called before the process dies of a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

// Written as the process dies, so the end of a failed run's output says how to replay it.
char replayLine[256];

void PrintReplayLine() {
  const ssize_t ignored = write(STDERR_FILENO, replayLine, std::strlen(replayLine));
  static_cast<void>(ignored);
}

void PrintReplayLineAndDie(int signal) {
  PrintReplayLine();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void PrintReplayLineOnCrash(const std::string& line) {
  fmt::format_to_n(replayLine, sizeof replayLine - 1, "{}\n", line);
  if (__sanitizer_set_death_callback != nullptr) {
    // The sanitizers handle the signals themselves and report first.
    __sanitizer_set_death_callback(PrintReplayLine);
    return;
  }
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
    std::signal(signal, PrintReplayLineAndDie);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace flockguard::soak;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  int exitCode = 0;
  const auto options = ParseSoakCommandLine(arguments, exitCode);
  if (!options) return exitCode;
  // The game's progress notes would drown the report; its warnings and errors still show.
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);

  if (options->loads > 0) {
#if defined(__SANITIZE_ADDRESS__)
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    if (asanOptions == nullptr || std::strstr(asanOptions, "quarantine_size_mb") == nullptr) {
      fmt::print(
          "note: AddressSanitizer keeps freed memory in a quarantine of up to 256 MiB, which "
          "counts as resident and reads as growth; ASAN_OPTIONS=quarantine_size_mb=0 measures "
          "the game alone\n");
    }
#endif
    PrintReplayLineOnCrash(
        fmt::format("flockguard-soak: the run of {} level loads died", options->loads));
    const LoadCycleReport report = RunLoadCycle(*options);
    PrintReport(report, options->loads, stdout);
    return report.passed(options->loads) ? 0 : 1;
  }

  const std::string replay =
      fmt::format("flockguard-soak --seed {} --frames {}", options->seed, options->frames);
  fmt::print("seed {}: playing {} frames (replay: {})\n", options->seed, options->frames, replay);
  std::fflush(stdout);
  PrintReplayLineOnCrash(
      fmt::format("flockguard-soak: seed {} died; replay: {}", options->seed, replay));
  const SoakReport report = RunSoak(*options);
  PrintReport(report, stdout);
  return report.exitCode;
}
