// Draws 3D camera passes and 2D layers with OpenGL 3.3 core. Callers hold integer handles that
// hash maps turn into GL objects; an unknown handle is skipped, gives 0, or falls back to the
// screen or the white texture. After Init succeeds, a frame is BeginFrame, which sets the size and
// zeroes the counters, then DrawPass and DrawLayer, then EndFrame. Mesh and dynamic draws share
// one instance buffer, refilled for each batch just before it is drawn. The GL context must be
// current on the calling thread throughout.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/GlShaders.h"
#include "platform/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <unordered_map>

namespace plat {
namespace {

// The vertex array remembers the attribute layout and the index buffer, so a draw binds only vao.
// indexCount stays 0 until Upload, and a draw of 0 indices produces nothing.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

// texture is a handle into textures_, not a GL name, so callers can draw the target's picture like
// any other texture. Depth is a renderbuffer because it is never sampled.
struct GlTarget {
    GLuint fbo = 0, depth = 0;
    TextureHandle texture = 0;
    int width = 0, height = 0;
};

// Returns 0 on failure, with up to 1023 characters of the driver's log in error. The version line
// is put in front because GLSL wants it before any other statement.
GLuint Compile(GLenum type, const char* body, std::string* error) {
    const std::string src = std::string("#version 330 core\n") + body;
    const char* text = src.c_str();
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns 0 if either stage or the link fails. The fragment stage is not tried after a vertex
// failure, so error keeps the first cause.
GLuint Link(const char* vs, const char* fs, std::string* error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
    if (!f) {
        if (v) glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // The shaders are attached, so GL only marks them here and frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string("shader link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

class GlRenderer final : public Renderer {
public:
    // Must succeed before any other call. Each program is linked only if the one before it was, so
    // a zero uiProgram_ means that any of the three failed.
    bool Init(std::string* error) {
        meshProgram_ = Link(shaders::kMeshVertex, shaders::kMeshFragment, error);
        skyProgram_ = meshProgram_ ? Link(shaders::kSkyVertex, shaders::kSkyFragment, error) : 0;
        uiProgram_ = skyProgram_ ? Link(shaders::k2DVertex, shaders::k2DFragment, error) : 0;
        if (!uiProgram_) return false;
        // The core profile refuses to draw without a bound vertex array, even for the sky, which
        // reads no attributes.
        glGenVertexArrays(1, &emptyVao_);
        // Has to exist before the first MakeMeshArrays call, which records this buffer in the
        // vertex array it builds.
        glGenBuffers(1, &instanceVbo_);
        // Dynamic geometry shares one vertex array with a streamed buffer pair.
        dynamic_ = MakeMeshArrays();
        glGenVertexArrays(1, &uiVao_);
        glGenBuffers(1, &uiVbo_);
        glGenBuffers(1, &uiEbo_);
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        // The index buffer binding is stored in the bound vertex array, so uiVao_ must be bound
        // first.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
        glEnableVertexAttribArray(2);
        // Normalised: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
        glBindVertexArray(0);
        // Multiplying by white changes nothing, so untextured 2D batches can use the same shader
        // as textured ones.
        white_ = CreateTexture(Image(1, 1, {255, 255, 255, 255}), false);
        identity_ = glm::mat4(1.0f);
        Locate();
        return true;
    }

    // Also runs after a failed Init; names never generated are 0, which the glDelete calls ignore.
    ~GlRenderer() override {
        for (auto& [h, m] : meshes_) FreeMesh(m);
        FreeMesh(dynamic_);
        // Only the framebuffer and depth buffer go here. The colour textures are also listed in
        // textures_ and are freed by the next loop, once.
        for (auto& [h, t] : targets_) {
            glDeleteFramebuffers(1, &t.fbo);
            glDeleteRenderbuffers(1, &t.depth);
        }
        for (auto& [h, t] : textures_) glDeleteTextures(1, &t);
        glDeleteBuffers(1, &instanceVbo_);
        glDeleteBuffers(1, &uiVbo_);
        glDeleteBuffers(1, &uiEbo_);
        glDeleteVertexArrays(1, &uiVao_);
        glDeleteVertexArrays(1, &emptyVao_);
        glDeleteProgram(meshProgram_);
        glDeleteProgram(skyProgram_);
        glDeleteProgram(uiProgram_);
    }

    bool isNull() const override { return false; }

    // An empty image still yields a valid handle, whose storage comes with a later UpdateTexture.
    TextureHandle CreateTexture(const Image& image, bool smooth) override {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        // Neither filter uses mipmaps. GL's default minifying filter does, and would leave a
        // texture with only level 0 incomplete.
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        const TextureHandle h = ++next_;
        // Registered before the upload because UpdateTexture finds the texture by its handle.
        textures_[h] = t;
        UpdateTexture(h, image);
        return h;
    }

    // Replaces the whole picture, and the size may differ from before. Unknown handles and empty
    // images leave everything as it was.
    void UpdateTexture(TextureHandle texture, const Image& image) override {
        auto it = textures_.find(texture);
        if (it == textures_.end() || image.empty()) return;
        glBindTexture(GL_TEXTURE_2D, it->second);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    }

    MeshHandle CreateMesh(const MeshData& data) override {
        GlMesh m = MakeMeshArrays();
        const MeshHandle h = ++next_;
        meshes_[h] = m;
        UpdateMesh(h, data);
        return h;
    }

    // Replaces all vertices and indices under the same handle, so batches that refer to the mesh
    // need no change.
    void UpdateMesh(MeshHandle mesh, const MeshData& data) override {
        auto it = meshes_.find(mesh);
        if (it == meshes_.end()) return;
        Upload(it->second, data.vertices, data.indices, GL_STATIC_DRAW);
    }

    // Sizes below 1 are raised to 1, so a 0x0 request makes a 1x1 target. The blank image passed
    // to CreateTexture gives the colour attachment its storage.
    TargetHandle CreateTarget(int width, int height) override {
        GlTarget t;
        t.width = std::max(1, width);
        t.height = std::max(1, height);
        t.texture = CreateTexture(Image(t.width, t.height), true);
        glBindTexture(GL_TEXTURE_2D, textures_[t.texture]);
        // Overrides the repeat mode from CreateTexture; with linear filtering, repeat would blend
        // opposite edges of the picture into each other.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[t.texture], 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const TargetHandle h = ++next_;
        targets_[h] = t;
        return h;
    }

    // The target keeps ownership: the handle returned here stops resolving after DestroyTarget.
    TextureHandle TargetTexture(TargetHandle target) const override {
        auto it = targets_.find(target);
        return it == targets_.end() ? 0 : it->second.texture;
    }

    // Later draws that still name this handle get the white texture from BindTexture.
    void Destroy(TextureHandle texture) override {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        glDeleteTextures(1, &it->second);
        textures_.erase(it);
    }

    void DestroyMesh(MeshHandle mesh) override {
        auto it = meshes_.find(mesh);
        if (it == meshes_.end()) return;
        FreeMesh(it->second);
        meshes_.erase(it);
    }

    // Frees the colour texture too, by its handle. Destroy changes textures_ only, so the iterator
    // into targets_ stays valid.
    void DestroyTarget(TargetHandle target) override {
        auto it = targets_.find(target);
        if (it == targets_.end()) return;
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteRenderbuffers(1, &it->second.depth);
        Destroy(it->second.texture);
        targets_.erase(it);
    }

    // Only this one name has an effect; it drives the shine in the 2D shader. Other names are
    // ignored.
    void SetGlobalFloat(const std::string& name, float value) override {
        if (name == "globalUnscaledTime") time_ = value;
    }

    // The size given here serves as the default viewport, the area for DrawLayer and the size of
    // ReadPixels. Counters cover one frame.
    void BeginFrame(int width, int height) override {
        width_ = width;
        height_ = height;
        stats_ = {};
    }

    // Order matters: clear, sky, solid geometry with depth writes, then blended geometry tested
    // against that depth.
    void DrawPass(const CameraPass& pass) override {
        BindTarget(pass.target, pass.viewport);
        // glClear obeys both the scissor box and the depth mask, so an earlier draw's settings
        // must not limit it.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        if (pass.clear) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (pass.sky) DrawSky(pass);

        // Set after the sky because DrawSky turns depth testing and culling off.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        // World space is left-handed and the view flips z, so outward faces reach the screen clockwise.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        glUseProgram(meshProgram_);
        const glm::mat4 viewProj = pass.projection * pass.view;
        glUniformMatrix4fv(loc_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        // The shader expects unit length and the direction the light travels in. A zero vector
        // cannot be normalised, so the direction must not be zero.
        const glm::vec3 l = glm::normalize(pass.light.direction);
        glUniform3fv(loc_.lightDir, 1, glm::value_ptr(l));
        glUniform3fv(loc_.lightColor, 1, glm::value_ptr(pass.light.color));
        glUniform3fv(loc_.ambient, 1, glm::value_ptr(pass.light.ambient));
        glUniform1i(loc_.texture, 0);
        glActiveTexture(GL_TEXTURE0);

        for (const MeshBatch& b : pass.opaque) DrawBatch(b);
        for (const DynamicBatch& d : pass.dynamic) {
            if (d.material.kind != ShaderKind::Sprite) DrawDynamic(d);
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by solid ones but do not block each other. Nothing is
        // sorted here, so list order decides what ends up on top.
        glDepthMask(GL_FALSE);
        for (const MeshBatch& b : pass.transparent) DrawBatch(b);
        // Sprites show from both sides, so a flipped or mirrored one does not vanish.
        glDisable(GL_CULL_FACE);
        for (const DynamicBatch& d : pass.dynamic) {
            if (d.material.kind == ShaderKind::Sprite) DrawDynamic(d);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Draws to the screen, never to a target, and without a depth test: later batches cover
    // earlier ones.
    void DrawLayer(const Layer2D& layer) override {
        if (layer.indices.empty()) return;
        BindTarget(0, {0, 0, width_, height_});
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so an opaque screen stays opaque: alpha 0.5 over 1 gives
        // 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The clip is x, y, width, height in GL window pixels, with y counted from the bottom. A
        // zero width or height means no clipping, not an empty area.
        if (layer.clip.z > 0 && layer.clip.w > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(layer.clip.x, layer.clip.y, layer.clip.z, layer.clip.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glUseProgram(uiProgram_);
        glUniformMatrix4fv(loc_.uiMatrix, 1, GL_FALSE, glm::value_ptr(layer.matrix));
        glUniform1i(loc_.uiTexture, 0);
        glUniform1f(loc_.uiTime, time_);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        // Every layer replaces the buffer's contents; the batches below then pick their ranges
        // from this single upload.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(layer.vertices.size() * sizeof(Vertex2D)), layer.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(layer.indices.size() * sizeof(std::uint32_t)), layer.indices.data(), GL_STREAM_DRAW);
        for (const Batch2D& b : layer.batches) {
            if (b.indexCount == 0) continue;
            BindTexture(b.texture);
            glUniform1i(loc_.uiShine, b.shine ? 1 : 0);
            // With an index buffer bound, the pointer argument is a byte offset: firstIndex 6
            // becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(b.indexCount / 3);
        }
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
    }

    // Submits the queued commands but does not swap buffers.
    void EndFrame() override { glFlush(); }

    // Reads the screen at the size last given to BeginFrame. GL returns the bottom row first,
    // hence the flip to top-down rows.
    Image ReadPixels() override {
        Image img(width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
        img.FlipVertically();
        return img;
    }

    const FrameStats& stats() const override { return stats_; }

private:
    struct Locations {
        GLint viewProj, inflate, st, color, lit, useTexture, texture, lightDir, lightColor, ambient, flat;
        GLint skyTop, skyBottom;
        GLint uiMatrix, uiTexture, uiShine, uiTime;
    };

    // The values fill Locations by position, so this list and the struct's declaration must keep
    // the same order. A uniform the linker dropped gives -1, which glUniform calls ignore.
    void Locate() {
        auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
        loc_ = {u(meshProgram_, "uViewProj"), u(meshProgram_, "uInflate"), u(meshProgram_, "uST"),
                u(meshProgram_, "uColor"), u(meshProgram_, "uLit"), u(meshProgram_, "uUseTexture"),
                u(meshProgram_, "uTexture"), u(meshProgram_, "uLightDir"), u(meshProgram_, "uLightColor"),
                u(meshProgram_, "uAmbient"), u(meshProgram_, "uFlat"), u(skyProgram_, "uTop"), u(skyProgram_, "uBottom"),
                u(uiProgram_, "uMatrix"), u(uiProgram_, "uTexture"), u(uiProgram_, "uShine"), u(uiProgram_, "uTime")};
    }

    // Attribute numbers 0 to 7 must match the layout locations in kMeshVertex. The buffers stay
    // empty until Upload.
    GlMesh MakeMeshArrays() {
        GlMesh m;
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
        // The model matrix comes per instance from the shared instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // A mat4 attribute takes four slots, one per column: 4 to 7, at byte offsets 0, 16, 32 and
        // 48 of a 64-byte stride. Divisor 1 advances them per instance, not per vertex.
        for (int i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(4 + i);
            glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), reinterpret_cast<void*>(sizeof(glm::vec4) * i));
            glVertexAttribDivisor(4 + i, 1);
        }
        glBindVertexArray(0);
        return m;
    }

    // Zeroing the names makes a second call harmless.
    static void FreeMesh(GlMesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.vao);
        m = {};
    }

    // The vertex array is bound first so the index buffer binding lands in this mesh and not in
    // another one. Buffer names do not change, so the attribute setup stays valid.
    static void Upload(GlMesh& m, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), usage);
        glBindVertexArray(0);
        m.indexCount = static_cast<GLsizei>(indices.size());
    }

    // A target is always drawn over its full size and ignores viewport. Handle 0 or an unknown one
    // means the screen, where an empty viewport means the whole frame.
    void BindTarget(TargetHandle target, const glm::ivec4& viewport) {
        auto it = targets_.find(target);
        if (target != 0 && it != targets_.end()) {
            glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
            glViewport(0, 0, it->second.width, it->second.height);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (viewport.z > 0 && viewport.w > 0)
            glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        else
            glViewport(0, 0, width_, height_);
    }

    // Handle 0 and destroyed textures both end up as white.
    void BindTexture(TextureHandle texture) {
        auto it = textures_.find(texture ? texture : white_);
        glBindTexture(GL_TEXTURE_2D, it != textures_.end() ? it->second : textures_[white_]);
    }

    // Needs meshProgram_ in use. Every value is set each time, since uniforms keep what the
    // previous batch left; inflate in particular must return to 0 after a hull.
    void SetMaterial(const MaterialParams& m, bool outlineHull) {
        const glm::vec4 color = outlineHull ? m.outlineColor : m.color;
        glUniform4fv(loc_.color, 1, glm::value_ptr(color));
        glUniform1i(loc_.lit, (outlineHull || m.kind == ShaderKind::Unlit || m.kind == ShaderKind::Sprite) ? 0 : 1);
        glUniform1f(loc_.inflate, outlineHull ? m.outlineWidth : 0.0f);
        glUniform1i(loc_.flat, m.flat ? 1 : 0);
        glUniform4fv(loc_.st, 1, glm::value_ptr(m.mainTextureST));
        glUniform1i(loc_.useTexture, m.mainTexture ? 1 : 0);
        if (m.mainTexture) BindTexture(m.mainTexture);
    }

    // Draws all instances of a mesh with one call, or two with an outline. An unknown mesh or an
    // empty model list draws nothing.
    void DrawBatch(const MeshBatch& b) {
        auto it = meshes_.find(b.mesh);
        if (it == meshes_.end() || b.models.empty()) return;
        const GlMesh& m = it->second;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.models.size() * sizeof(glm::mat4)), b.models.data(), GL_STREAM_DRAW);
        glBindVertexArray(m.vao);
        const auto count = static_cast<GLsizei>(b.models.size());
        if (b.material.kind == ShaderKind::Outline && b.material.outlineWidth > 0.0f) {
            // The hull: back faces pushed out along the normals, in the outline colour.
            glCullFace(GL_FRONT);
            SetMaterial(b.material, true);
            glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, count);
            // Back to the pass's setting, or the mesh itself would be drawn inside out.
            glCullFace(GL_BACK);
            ++stats_.drawCalls;
        }
        SetMaterial(b.material, false);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, count);
        glBindVertexArray(0);
        ++stats_.drawCalls;
        stats_.instances += count;
        // Ten instances of a 36-index cube add 10 * 36 / 3 = 120 triangles. The hull counts as a
        // draw call but adds no triangles.
        stats_.triangles += count * m.indexCount / 3;
    }

    // The mesh shader needs a model matrix per instance, so one identity is supplied and the
    // vertices are taken as world positions. dynamic_ is overwritten by each batch, so upload and
    // draw must stay paired.
    void DrawDynamic(const DynamicBatch& d) {
        if (d.indices.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, sizeof(glm::mat4), &identity_, GL_STREAM_DRAW);
        Upload(dynamic_, d.vertices, d.indices, GL_STREAM_DRAW);
        SetMaterial(d.material, false);
        glBindVertexArray(dynamic_.vao);
        glDrawElementsInstanced(GL_TRIANGLES, dynamic_.indexCount, GL_UNSIGNED_INT, nullptr, 1);
        glBindVertexArray(0);
        ++stats_.drawCalls;
        stats_.triangles += dynamic_.indexCount / 3;
    }

    // Fades from the clear colour at the bottom to skyTop. It writes no depth, so all later
    // geometry covers it.
    void DrawSky(const CameraPass& pass) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glUseProgram(skyProgram_);
        glUniform4fv(loc_.skyTop, 1, glm::value_ptr(pass.skyTop));
        glUniform4fv(loc_.skyBottom, 1, glm::value_ptr(pass.clearColor));
        glBindVertexArray(emptyVao_);
        // Three vertices without a buffer: kSkyVertex computes the corners from gl_VertexID.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        ++stats_.drawCalls;
    }

    GLuint meshProgram_ = 0, skyProgram_ = 0, uiProgram_ = 0;
    GLuint emptyVao_ = 0, instanceVbo_ = 0, uiVao_ = 0, uiVbo_ = 0, uiEbo_ = 0;
    GlMesh dynamic_;
    Locations loc_{};
    std::unordered_map<TextureHandle, GLuint> textures_;
    std::unordered_map<MeshHandle, GlMesh> meshes_;
    std::unordered_map<TargetHandle, GlTarget> targets_;
    // One counter serves textures, meshes and targets. It is raised before use, so the first
    // handle is 1 and 0 is left to mean none.
    std::uint32_t next_ = 0;
    TextureHandle white_ = 0;
    glm::mat4 identity_{1.0f};
    int width_ = 0, height_ = 0;
    float time_ = 0.0f;
    FrameStats stats_;
};

}  // namespace

// Needs a current GL context. On failure the half-built renderer is destroyed, which releases any
// programs already linked.
std::unique_ptr<Renderer> CreateGlRenderer(std::string* error) {
    auto r = std::make_unique<GlRenderer>();
    if (!r->Init(error)) return nullptr;
    return r;
}

}  // namespace plat
