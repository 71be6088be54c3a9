// The CPU cost of one frame drawn offscreen at the reference resolution (1080 x 1920, Mesa
// llvmpipe through SDL's offscreen driver): 500 lit cubes through the component layer, the same
// with a full interface over them, and the peer: the same 500 cubes drawn with straight GL calls
// (one buffer, one program, a matrix upload and a draw per cube). Times are for submitting the
// frame's drawing; the GPU work (llvmpipe threads) is finished outside the timed part.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "bench/run_with_comparisons.h"
#include "bench/straight_gl.h"
#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/matrix.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int kMeshes = 500;

struct Scene {
  Scene() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DisplayOptions options;
    options.width = 1080;
    options.height = 1920;
    options.vsync = false;
    display = std::make_unique<Display>(world, options);
    GameObject& eye = GameObject::Create("Main Camera");
    eye.set_tag("MainCamera");
    eye.transform().set_position({0, 0, -30});
    camera = &eye.AddComponent<Camera>();
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().set_eulerAngles({50, -30, 0});
    sun.AddComponent<Light>();
  }

  // 500 cubes on a 20 x 25 grid, all in view.
  void AddMeshes() {
    for (int i = 0; i < kMeshes; ++i) {
      GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
      cube.transform().set_position(
          {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) * 1.2f - 14.5f, 0});
      cube.transform().set_eulerAngles({20, 30, 0});
      cube.transform().set_localScale(Vector3(0.6f));
    }
  }

  // A screenful of interface: a header, 40 icons in a grid, 6 buttons with labels, counters.
  // False when the font is missing: the labels would draw nothing.
  bool AddInterface() {
    auto font = assets.Load<Font>("fonts/DejaVuSans.ttf");
    if (!font) return false;
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    auto element = [&](Transform& parent, Vector2 at, Vector2 size) -> GameObject& {
      GameObject& object = GameObject::Create("Element");
      object.transform().SetParent(&parent, false);
      auto& rect = object.AddComponent<RectTransform>();
      rect.anchoredPosition = at;
      rect.sizeDelta = size;
      return object;
    };
    GameObject& header = element(root.transform(), {0, 860}, {1080, 200});
    header.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    for (int i = 0; i < 40; ++i) {
      GameObject& icon =
          element(root.transform(),
                  {static_cast<float>(i % 8) * 120 - 420, static_cast<float>(i / 8) * 120 + 200},
                  {100, 100});
      auto& image = icon.AddComponent<Image>();
      image.type = ImageType::Filled;
      image.fillAmount = static_cast<float>(i % 10) / 10.0f + 0.05f;
    }
    for (int i = 0; i < 6; ++i) {
      GameObject& button =
          element(root.transform(),
                  {static_cast<float>(i % 2) * 500 - 250, static_cast<float>(i / 2) * -180 - 300},
                  {420, 140});
      button.AddComponent<Image>().color = {0.2f, 0.6f, 0.3f, 1};
      button.AddComponent<Button>();
      GameObject& label = element(button.transform(), {0, 0}, {400, 120});
      auto& text = label.AddComponent<Text>();
      text.font = font;
      text.text = "Level " + std::to_string(i + 1);
      text.fontSize = 56;
      text.alignment = TextAnchor::MiddleCenter;
    }
    for (int i = 0; i < 4; ++i) {
      GameObject& counter =
          element(header.transform(), {static_cast<float>(i) * 260 - 390, 0}, {240, 120});
      auto& text = counter.AddComponent<Text>();
      text.font = font;
      text.text = "x " + std::to_string(100 * (i + 1));
      text.fontSize = 64;
    }
    return true;
  }

  World world;
  AssetDatabase assets{FG_CONTENT_DIR};
  std::unique_ptr<Display> display;
  Camera* camera = nullptr;
};

template <typename Work>
void TimeFrames(benchmark::State& state, Work work) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    glFinish();
  }
}

// The timed part is the renderer's submission inside the frame (the display measures it); the
// rest of the frame (blit to the window, swap) waits for llvmpipe and is not CPU work of ours.
void StepFrames(benchmark::State& state, Scene& scene) {
  scene.world.Step(1.0 / 60);
  if (const int drawn = scene.display->lastFrame().drawCalls; drawn < kMeshes) {
    state.SkipWithError(("the frame drew " + std::to_string(drawn) + " times for " +
                         std::to_string(kMeshes) + " meshes")
                            .c_str());
    return;
  }
  for (auto _ : state) {
    scene.world.Step(1.0 / 60);
    state.SetIterationTime(scene.display->lastFrame().submitSeconds);
    glFinish();  // as the peer does, so that no frame waits for the one before
  }
  state.counters["draw_calls"] = scene.display->lastFrame().drawCalls;
}

void BM_Engine500Meshes(benchmark::State& state) {
  Scene scene;
  scene.AddMeshes();
  StepFrames(state, scene);
}

void BM_Engine500MeshesAndInterface(benchmark::State& state) {
  Scene scene;
  scene.AddMeshes();
  if (!scene.AddInterface()) {
    state.SkipWithError("the interface's font did not load");
    return;
  }
  StepFrames(state, scene);
}

// The same cubes, the same picture size, no components: a loop over precomputed matrices.
void BM_RawGl500Meshes(benchmark::State& state) {
  Scene scene;  // for the window, the context and the camera
  const std::shared_ptr<Mesh> cube = Primitives::Get(PrimitiveType::Cube);
  const bench::StraightMesh mesh(cube->vertices(), cube->normals(), cube->triangles());
  const glm::ivec4 area = scene.display->gameArea();
  const bench::PictureBuffer picture(area.z, area.w);

  GlProgram program(bench::kStraightVertex, bench::kStraightFragment);
  std::vector<Matrix4x4> models;
  for (int i = 0; i < kMeshes; ++i) {
    models.push_back(
        TRS({static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) * 1.2f - 14.5f, 0},
            Euler(20, 30, 0), Vector3(0.6f)));
  }
  const Matrix4x4 viewProjection = scene.camera->viewProjectionMatrix();
  const GLint model = program.Uniform("uModel");
  int drawCalls = 0;
  TimeFrames(state, [&] {
    glViewport(0, 0, area.z, area.w);
    glClearColor(0.19f, 0.3f, 0.47f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glUseProgram(program.id());
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform4f(program.Uniform("uColor"), 1, 1, 1, 1);
    glUniform3f(program.Uniform("uToLight"), 0.3f, 0.7f, -0.6f);
    drawCalls = 0;
    for (const Matrix4x4& m : models) {
      glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
      mesh.Draw();
      ++drawCalls;
    }
  });
  state.counters["draw_calls"] = drawCalls;
}

}  // namespace

int main(int argc, char** argv) {
  // The timed part is a small share of each frame (llvmpipe draws the rest), so a second of it
  // takes a minute: a fifth of a second per repetition keeps a round near a quarter of that.
  const auto settings = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.2);
  };
  return bench::RunWithComparisons(
      argc, argv,
      {{"BM_Engine500Meshes", BM_Engine500Meshes, settings},
       {"BM_RawGl500Meshes", BM_RawGl500Meshes, settings},
       {"BM_Engine500MeshesAndInterface", BM_Engine500MeshesAndInterface, settings}},
      {{"500 meshes, frame submit", "BM_Engine500Meshes", "BM_RawGl500Meshes"},
       {"500 meshes and interface, frame submit", "BM_Engine500MeshesAndInterface",
        "BM_RawGl500Meshes"},
       {"draw calls, meshes and interface", "BM_Engine500MeshesAndInterface", "BM_RawGl500Meshes",
        "draw_calls", "calls"}});
}
