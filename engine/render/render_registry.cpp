/*
 * Holds one list each of cameras, lights and renderers for the whole process, built on first use
 * so that it exists whoever asks first.
 */
#include "engine/render/render_registry.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {

RenderRegistry::List<Camera>& RenderRegistry::cameras() {
  static List<Camera> list;
  return list;
}

RenderRegistry::List<Light>& RenderRegistry::lights() {
  static List<Light> list;
  return list;
}

RenderRegistry::List<Renderer>& RenderRegistry::renderers() {
  static List<Renderer> list;
  return list;
}

}  // namespace engine
