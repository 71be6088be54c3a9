// The busiest level as a player meets it: Level10 played by its winning replay from the start
// popup to the win, every frame drawn offscreen at the window's 540 x 960 by the software
// renderer. After each frame the peer draws that frame's meshes again (every enabled mesh
// renderer with its transform and colours, the same camera and light) with straight GL calls into
// a picture of the same size; the peer has none of the game's logic, interface, particles or
// strips. A third figure is the same play without drawing: the logic alone. The frame that loads
// the level again after the win is reported on its own. Both plays are repeated in rounds (three
// unless --benchmark_repetitions says otherwise) and the medians of the rounds are compared.
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

#include "apps/flockguard/command_line.h"
#include "apps/flockguard/game_runner.h"
#include "bench/figures.h"
#include "bench/repetitions_flag.h"
#include "bench/straight_gl.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScene = "Level10";
constexpr long kFrames = 2920;  // the last one loads the level again after the win
constexpr long kWarmUp = 60;    // the start popup and the first drawing of every mesh

// The frames of play: after the warm-up, before the frame that loads the next level.
bool InPlay(long frame) {
  return frame > kWarmUp && frame < kFrames;
}

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

struct FrameTimes {
  std::vector<double> milliseconds;

  double Mean() const {
    return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
           static_cast<double>(std::max<std::size_t>(milliseconds.size(), 1));
  }
  double Percentile(double p) const {
    if (milliseconds.empty()) return 0;
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
  }
};

// The peer: this frame's meshes with one program and a draw per sub-mesh.
class StraightFrame {
 public:
  explicit StraightFrame(glm::ivec4 area)
      : area_(area),
        picture_(area.z, area.w),
        program_(bench::kStraightVertex, bench::kStraightFragment) {}

  void Draw() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    picture_.Bind();
    glViewport(0, 0, area_.z, area_.w);
    const engine::Color sky = camera->backgroundColor;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(camera->viewProjectionMatrix()));
    const engine::Light* light = engine::Light::main();
    const engine::Vector3 toLight =
        light ? -light->transform().forward() : engine::Vector3(0, 1, 0);
    glUniform3fv(program_.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    const GLint model = program_.Uniform("uModel");
    const GLint color = program_.Uniform("uColor");
    for (const engine::Renderer* renderer : engine::RenderRegistry::renderers().Live()) {
      const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(renderer);
      if (meshRenderer == nullptr || !meshRenderer->isActiveAndEnabled()) continue;
      const auto* filter = meshRenderer->GetComponent<engine::MeshFilter>();
      if (filter == nullptr || !filter->sharedMesh()) continue;
      const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
      glUniformMatrix4fv(model, 1, GL_FALSE,
                         glm::value_ptr(meshRenderer->transform().localToWorldMatrix()));
      for (int s = 0; s < mesh->subMeshCount(); ++s) {
        if (mesh->GetTriangles(s).empty()) continue;
        glUniform4fv(
            color, 1,
            glm::value_ptr(meshRenderer->MaterialForDrawing(static_cast<std::size_t>(s)).color));
        BuffersFor(mesh, s).Draw();
        ++drawCalls;
      }
    }
    glBindVertexArray(0);
  }

  long drawCalls = 0;

 private:
  const bench::StraightMesh& BuffersFor(const std::shared_ptr<engine::Mesh>& mesh, int subMesh) {
    const auto key = std::make_tuple(mesh.get(), mesh->version(), subMesh);
    auto found = meshes_.find(key);
    if (found == meshes_.end()) {
      // The mesh is kept alive with its buffers so that its address is never reused for another.
      Uploaded uploaded{mesh, std::make_unique<bench::StraightMesh>(
                                  mesh->vertices(), mesh->normals(), mesh->GetTriangles(subMesh))};
      found = meshes_.emplace(key, std::move(uploaded)).first;
    }
    return *found->second.buffers;
  }

  struct Uploaded {
    std::shared_ptr<engine::Mesh> mesh;
    std::unique_ptr<bench::StraightMesh> buffers;
  };

  glm::ivec4 area_;
  bench::PictureBuffer picture_;
  engine::GlProgram program_;
  std::map<std::tuple<const engine::Mesh*, std::uint64_t, int>, Uploaded> meshes_;
};

flockguard::Options PlayOptions(const std::filesystem::path& folder, bool drawn) {
  flockguard::Options options;
  options.mode = flockguard::Options::Mode::Headless;
  options.content = FG_CONTENT_DIR;
  options.prefs = (folder / (drawn ? "drawn.sqlite3" : "logic.sqlite3")).string();
  options.events = (folder / (drawn ? "drawn.jsonl" : "logic.jsonl")).string();
  options.scene = kScene;
  options.frames = kFrames;
  options.inputScript = std::string(FG_REPLAY_DIR) + "/level10_win.json";
  // A picture asked for makes the run draw every frame offscreen.
  if (drawn) options.screenshots = {{(folder / "last.png").string(), kFrames}};
  return options;
}

// One round: the drawn play, with the peer's drawing after each frame, then the play alone.
struct Round {
  FrameTimes engine, peer, logic;
  double loadFrame = 0;
  long peerDrawCalls = 0;
  glm::ivec4 area{};
  int drawnExit = 0;
  int logicExit = 0;
};

Round PlayRound(const std::filesystem::path& folder) {
  Round round;
  std::optional<StraightFrame> peer;
  Clock::time_point frameStart = Clock::now();
  round.drawnExit = flockguard::Play(PlayOptions(folder, true), [&](long frame) {
    // The frame counts once the software renderer has finished its pictures.
    glFinish();
    const Clock::time_point frameEnd = Clock::now();
    if (InPlay(frame)) round.engine.milliseconds.push_back(Milliseconds(frameEnd - frameStart));
    if (frame == kFrames) round.loadFrame = Milliseconds(frameEnd - frameStart);
    if (!peer) {
      round.area = engine::Display::Current().gameArea();
      peer.emplace(round.area);
    }
    const Clock::time_point peerStart = Clock::now();
    peer->Draw();
    glFinish();
    const Clock::time_point peerEnd = Clock::now();
    if (InPlay(frame)) round.peer.milliseconds.push_back(Milliseconds(peerEnd - peerStart));
    if (frame == kFrames) {
      round.peerDrawCalls = peer->drawCalls;
      peer.reset();  // its buffers go while the context lives
    }
    frameStart = Clock::now();
  });

  frameStart = Clock::now();
  round.logicExit = flockguard::Play(PlayOptions(folder, false), [&](long frame) {
    const Clock::time_point frameEnd = Clock::now();
    if (InPlay(frame)) round.logic.milliseconds.push_back(Milliseconds(frameEnd - frameStart));
    frameStart = frameEnd;
  });
  return round;
}

constexpr const char* kEngine = "engine";
constexpr const char* kPeer = "straight GL of the same meshes";
constexpr const char* kLogic = "logic alone";

// A side's mean frame of the round, or why there is none.
void Record(bench::Figures& figures, const char* side, int exitCode, const FrameTimes& times) {
  if (exitCode != 0)
    figures.AddError(side, fmt::format("its play did not go through (exit code {})", exitCode));
  else if (times.milliseconds.empty())
    figures.AddError(side, "no frame of play was measured");
  else
    figures.Add(side, {{"", times.Mean()}});
}

}  // namespace

int main(int argc, char** argv) {
  // A round takes over a minute: three of them by default.
  int repetitions = 3;
  std::vector<char*> arguments(argv + 1, argv + argc);
  if (!bench::TakeRepetitions(arguments, repetitions)) return 1;
  if (!arguments.empty()) {
    fmt::print(stderr, "{}: unknown argument (the only one is --benchmark_repetitions=N)\n",
               arguments.front());
    return 1;
  }
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("fg-level-frame-bench-{}", getpid());
  std::filesystem::create_directories(folder);
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);

  // The engine's frame and the peer's alternate frame by frame; the rounds repeat both plays.
  bench::Figures figures;
  for (int r = 1; r <= repetitions; ++r) {
    const Round round = PlayRound(folder);
    Record(figures, kEngine, round.drawnExit, round.engine);
    Record(figures, kPeer, round.drawnExit, round.peer);
    Record(figures, kLogic, round.logicExit, round.logic);
    if (round.drawnExit != 0 || round.engine.milliseconds.empty()) continue;
    fmt::print("round {}: {} at {} x {}, frames {} to {}, drawn by the software renderer\n", r,
               kScene, round.area.z, round.area.w, kWarmUp + 1, kFrames - 1);
    fmt::print(
        "  frame: mean {:.2f} ms ({:.0f} frames/s), median {:.2f} ms, 95th percentile {:.2f} ms, "
        "worst {:.2f} ms\n",
        round.engine.Mean(), 1000 / round.engine.Mean(), round.engine.Percentile(0.5),
        round.engine.Percentile(0.95), round.engine.Percentile(1));
    fmt::print("  the frame that loads the level again after the win: {:.2f} ms\n",
               round.loadFrame);
    fmt::print("  peer draws per frame: {:.0f}\n",
               static_cast<double>(round.peerDrawCalls) / static_cast<double>(kFrames));
  }
  std::filesystem::remove_all(folder);

  std::fflush(stdout);
  const int failures =
      figures.Compare({{"level frame", kEngine, kPeer, "", "ms"},
                       {"drawn frame beside the same play not drawn", kEngine, kLogic, "", "ms"}},
                      false, std::cout);
  if (failures > 0) {
    fmt::print(stderr, "{} comparison(s) could not be made\n", failures);
    return 1;
  }
  return 0;
}
