/*
 * Builds a GL program from an effect's kernel and feeds it its uniforms for each draw. The
 * constructor assembles both stages from shared text and the kernel, links them and looks up the
 * uniform locations once, so that `use` and `useFold` only set values. Both set uniforms on the
 * program in use, which `use` selects, so it has to come first. `folding` builds variants of the
 * same kernel from the definition kept in `source_`, and they live as long as this program.
 */
#include "engine/render/gl/program.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/render/gl/fold.h"

namespace dz::gl {
namespace {

// The included file is the initializer itself, so it must hold a string literal and no statement.
constexpr std::string_view PRELUDE =
#include "engine/render/shaders/prelude.glsl.inc"
    ;
constexpr std::string_view MAIN =
#include "engine/render/shaders/main.glsl.inc"
    ;

/// Answers what the compiler had to say.
std::string attach(GLuint program, GLenum stage, std::string_view defines, std::string_view kernel) {
    // GLSL wants the version line first. The defines come next, so that the prelude, the kernel
    // and the main part can all test them.
    const std::string source = fmt::format("#version 100\n{}{}\n{}\n{}", defines, PRELUDE, kernel, MAIN);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Starts empty so that a silent compiler yields an empty string. Compile status is not checked
    // here: a shader that failed makes the link fail, and the constructor reports this text then.
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It stays while attached and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(const EffectDefinition& effect) : Program(effect, "") {}

Program::Program(const EffectDefinition& effect, std::string_view fragmentDefines)
    : source_{.id = effect.id,
              .kernel = effect.kernel,
              .parameters = effect.parameters,
              .hasVertexKernel = effect.hasVertexKernel},
      name_(glCreateProgram()),
      hasVertexKernel_(effect.hasVertexKernel) {
    // An effect without a vertex kernel gets an empty one in this stage, so its kernel is compiled
    // for fragments alone.
    std::string log = hasVertexKernel_ ? attach(name_, GL_VERTEX_SHADER,
                                                "#define VERTEX_STAGE\n#define HAS_VERTEX_KERNEL\n", effect.kernel)
                                       : attach(name_, GL_VERTEX_SHADER, "#define VERTEX_STAGE\n", "");
    log += attach(name_, GL_FRAGMENT_SHADER, fragmentDefines, effect.kernel);
    // Locations bound by name take effect at the next link, so these calls must stay ahead of it.
    // They give every program the same attribute slots.
    glBindAttribLocation(name_, POSITION, "a_position");
    glBindAttribLocation(name_, UV, "a_uv");
    glBindAttribLocation(name_, COLOR, "a_color");
    glLinkProgram(name_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char linkLog[1024] = "";
        glGetProgramInfoLog(name_, sizeof linkLog, nullptr, linkLog);
        // The destructor does not run for a constructor that throws, so the program is freed here.
        glDeleteProgram(name_);
        fail("effect {} does not compile: {}{}", effect.id, log, linkLog);
    }

    // A uniform that the linked program does not use has location -1, and GL ignores values set
    // there. `readsTime` and `readsTexelSize` rest on this.
    toClip_ = glGetUniformLocation(name_, "toClip");
    texelSize_ = glGetUniformLocation(name_, "texelSize");
    seconds_ = glGetUniformLocation(name_, "seconds");
    for (const EffectParameter& parameter : effect.parameters) {
        // Pushed even when it is -1, so that `parameters_[i]` stays in step with `values[i]` in
        // `use`.
        parameters_.push_back(glGetUniformLocation(name_, ("u_" + parameter.name).c_str()));
    }
    foldAbove_ = glGetUniformLocation(name_, "foldAbove");
    foldBeneath_ = glGetUniformLocation(name_, "foldBeneath");
    foldColor_ = glGetUniformLocation(name_, "foldColor");
    foldToX_ = glGetUniformLocation(name_, "foldToX");
    foldToY_ = glGetUniformLocation(name_, "foldToY");
    foldBase_ = glGetUniformLocation(name_, "foldBase");
    foldStarts_ = glGetUniformLocation(name_, "foldStarts");
    foldScales_ = glGetUniformLocation(name_, "foldScales");
    foldRises_ = glGetUniformLocation(name_, "foldRises");
    // A sampler is set on the program in use, and keeps its value from then on. This one reads
    // texture unit 1.
    glUseProgram(name_);
    glUniform1i(glGetUniformLocation(name_, "paint2"), 1);
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::use(const Transform& toClip, Vec2 texelSize, double seconds, std::span<const EffectValue> values) const {
    const auto f = [](double number) { return static_cast<GLfloat>(number); };
    // Column by column, as GL ES 2 demands, since it cannot transpose: x becomes a * x + c * y +
    // tx.
    const GLfloat matrix[] = {f(toClip.a), f(toClip.b), 0, f(toClip.c), f(toClip.d), 0, f(toClip.tx), f(toClip.ty), 1};
    glUseProgram(name_);
    glUniformMatrix3fv(toClip_, 1, GL_FALSE, matrix);
    glUniform2f(texelSize_, f(texelSize.x), f(texelSize.y));
    glUniform1f(seconds_, f(seconds));

    constexpr std::array SETTERS{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const EffectValue& value = values[i];
        const GLfloat components[] = {f(value[0]), f(value[1]), f(value[2]), f(value[3])};
        // The size, from 1 to 4, picks the setter: a value of size 3 goes through `glUniform3fv`,
        // which leaves the fourth component unread. There must be no more values than the effect
        // has parameters.
        SETTERS[value.size - 1](parameters_[i], 1, components);
    }
}

const Program& Program::folding(bool withGradient) const {
    std::unique_ptr<Program>& twin = foldings_[withGradient ? 1 : 0];
    if (!twin) {
        // The constructor leaves the new twin as the program in use, so a caller has to call `use`
        // on the program it means to draw with after this.
        twin.reset(new Program(source_, withGradient ? "#define FOLDS\n#define FOLDS_GRADIENT\n" : "#define FOLDS\n"));
    }
    return *twin;
}

void Program::useFold(const Fold& fold, const LayerGradient* gradient) const {
    glUniform4fv(foldAbove_, 1, fold.above.data());
    // A flat fold needs no more than the uniform above. The rest are set only when the fold has a
    // gradient and the caller passes one.
    if (!fold.hasGradient || !gradient) return;
    glUniform4fv(foldBeneath_, 1, fold.beneath.data());
    glUniform4fv(foldColor_, 1, gradient->color.data());
    const Transform& to = gradient->toGradient;
    const auto f = [](double number) { return static_cast<GLfloat>(number); };
    // Each vector is one row of the transform, so its dot product with (x, y, 1) is one gradient
    // coordinate, here a * x + c * y + tx.
    glUniform3f(foldToX_, f(to.a), f(to.c), f(to.tx));
    glUniform3f(foldToY_, f(to.b), f(to.d), f(to.ty));
    glUniform1f(foldBase_, gradient->base);
    glUniform4fv(foldStarts_, 1, gradient->starts.data());
    glUniform4fv(foldScales_, 1, gradient->scales.data());
    glUniform4fv(foldRises_, 1, gradient->rises.data());
}

}  // namespace dz::gl
