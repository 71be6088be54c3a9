// The reader of recorded input scripts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/input_script.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::InputScript::LoadResult result =
      engine::InputScript::Parse(fuzz::AsText(data, size), "fuzz.json");
  // A script and errors exclude each other, and every error names its source.
  if (result && !result.errors.empty()) __builtin_trap();
  for (const std::string& error : result.errors)
    if (error.find("fuzz.json") == std::string::npos) __builtin_trap();
  return 0;
}
