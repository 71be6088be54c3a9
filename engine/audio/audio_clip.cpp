/*
 * Makes AudioClip assets from .wav and .ogg bytes. Initialising a constant registers one loader
 * per extension with the AssetDatabase, and both loaders end in FromBytes, which reads the sound's
 * info and keeps the bytes undecoded.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_database.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_builder.h"

namespace engine {

// Everything about a clip comes from its sound file: nothing for designers to set.
FG_DEFINE_TYPE(AudioClip) {}

namespace {

AssetDatabase::FileLoader LoaderOf(AudioClip::Format format) {
  // The format is captured because the loader's arguments do not carry it.
  return [format](const std::vector<std::uint8_t>& bytes, std::string_view,
                  ReadContext& context) -> std::shared_ptr<Asset> {
    return AudioClip::FromBytes(bytes, format, context);
  };
}

// Nothing needs this value; initialising it is what registers the loaders.
[[maybe_unused]] const bool audioClipLoadersRegistered = [] {
  AssetDatabase::RegisterFileLoader(".wav", AudioClip::StaticType(),
                                    LoaderOf(AudioClip::Format::Wav));
  AssetDatabase::RegisterFileLoader(".ogg", AudioClip::StaticType(),
                                    LoaderOf(AudioClip::Format::Ogg));
  return true;
}();

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::vector<std::uint8_t> bytes, Format format,
                                                ReadContext& context) {
  std::string error;
  const std::optional<SoundInfo> info =
      format == Format::Wav ? ReadWavInfo(bytes, error) : ReadOggInfo(bytes, error);
  if (!info) {
    context.Error("{}", error);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  // Moved only now, after the info has been read from the bytes; a failed read returns before any
  // clip is made.
  clip->bytes_ = std::move(bytes);
  clip->info_ = *info;
  clip->format_ = format;
  return clip;
}

}  // namespace engine
