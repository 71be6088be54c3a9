// Designers' numeric formats: any text as a standard, custom or composite format, over values
// from both ends of each kind. A format may be refused with a message, never crash.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "fuzz_folder.h"
#include "game/framework/numeric_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  using flockguard::NumericFormat;
  const std::string format(fuzz::AsText(data, size));
  const std::int64_t integers[] = {0, 42, -7, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
  const double doubles[] = {2.5,
                            -0.0005,
                            1e300,
                            -0.0,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::quiet_NaN()};
  const float floats[] = {0.225f * 100, -3.4e38f, 1e-45f};
  std::size_t written = 0;
  for (const std::int64_t value : integers)
    written += NumericFormat::Number(value, format).size();
  for (const double value : doubles)
    written += NumericFormat::Number(value, format).size();
  for (const float value : floats)
    written += NumericFormat::Number(value, format).size();
  written += NumericFormat::Composite(format, 42, 2.5, 0.5f, "coins").size();
  return written == std::numeric_limits<std::size_t>::max() ? 1 : 0;
}
