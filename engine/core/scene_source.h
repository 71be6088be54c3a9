#pragma once

#include <memory>
#include <string>

namespace engine {

class Scene;
class World;

// One scene being built, a slice at a time, into a scene not yet part of the world.
class SceneBuildJob {
 public:
  virtual ~SceneBuildJob() = default;
  // Does the next slice of work (read the file, build some objects) and returns the fraction
  // of the whole done so far, 0 to 1.
  virtual float Advance() = 0;
  virtual bool done() const = 0;
  // Why the build failed; empty while it has not. A failed build is done.
  virtual const std::string& error() const = 0;
};

// Turns scene files into objects. The content layer provides the one for JSON scenes.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual std::unique_ptr<SceneBuildJob> Begin(World& world, const std::string& path,
                                               Scene& target) = 0;
};

}  // namespace engine
