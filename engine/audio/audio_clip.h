#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_info.h"
#include "engine/reflect/asset.h"

namespace engine {

class ReadContext;

// A sound loaded from a .wav or .ogg content file through the AssetDatabase. It keeps the
// file's bytes; an audio device decodes them on first play. Its length is read from the file's
// header, so it is known with no device at all.
class AudioClip final : public Asset {
  FG_REFLECTED(AudioClip, Asset)

 public:
  enum class Format { Wav, Ogg };

  AudioClip() = default;
  // Null, with the problem in `context`, when the bytes are not a sound of `format`.
  static std::shared_ptr<AudioClip> FromBytes(std::vector<std::uint8_t> bytes, Format format,
                                              ReadContext& context);

  float length() const { return static_cast<float>(info_.lengthSeconds); }
  int channels() const { return info_.channels; }
  int frequency() const { return info_.sampleRate; }
  Format format() const { return format_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // What an audio device made of this clip (its decoded samples), kept as long as the clip.
  std::shared_ptr<void>& deviceData() const { return deviceData_; }

 private:
  std::vector<std::uint8_t> bytes_;
  SoundInfo info_;
  Format format_ = Format::Wav;
  mutable std::shared_ptr<void> deviceData_;
};

}  // namespace engine
