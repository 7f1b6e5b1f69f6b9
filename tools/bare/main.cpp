// The benchmark's yardstick: a bare SDL and GL window that draws one full-screen textured quad and shares no code with
// the game. It reports as a scenario of the benchmark does.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTextureSide = 512;
// Sorted, these put the median at index 300.
constexpr int kFrames = 600;

// Needs no vertex buffer, as the corners come from the vertex number: 0 to 3 give (0,0), (1,0),
// (0,1) and (1,1). Doubling and subtracting one stretches them over the screen, so that number 2
// lands at (-1,1).
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(2.0 * uv - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

SDL_Window* OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // The attributes apply to what is created afterwards, so they have to precede the window and its
  // context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

// Leaves the program in use and the texture bound, so that a frame has only to clear and draw.
void PrepareQuad() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  std::vector<uint32_t> pixels(kTextureSide * kTextureSide);
  std::iota(pixels.begin(), pixels.end(), 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter reads mipmaps, and only level 0 is uploaded; without this line the texture
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

double TimeFrame(SDL_Window* window) {
  const auto start = std::chrono::steady_clock::now();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);
  // Waits until the GPU is done, so that the time covers the drawing and not just the handing over
  // of commands.
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const bool firstPictureOnly = argc == 2 && std::string_view(argv[1]) == "--first-picture";
  SDL_Window* window = OpenWindow();
  if (!window) {
    std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  PrepareQuad();
  // The first frame is drawn apart from the samples below, so its one-time costs stay out of the
  // median.
  TimeFrame(window);
  std::puts("picture");
  // Output to a pipe is buffered, and the reader times the arrival of this line, so it must leave
  // now.
  std::fflush(stdout);
  if (firstPictureOnly) return EXIT_SUCCESS;

  std::vector<double> frames(kFrames);
  std::ranges::generate(frames, [window] { return TimeFrame(window); });
  std::ranges::sort(frames);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in KiB, so 51200 is printed as 50 MiB.
  std::printf("frame %f\npeak_memory %f\n", frames[kFrames / 2], usage.ru_maxrss / 1024.0);
  return glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
}
