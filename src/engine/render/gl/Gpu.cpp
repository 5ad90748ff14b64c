#include "engine/render/gl/Gpu.h"

#include <bit>

#include "engine/render/Occlusion.h"

namespace zv {
namespace {

// The blur works on a picture this many pixels high, which makes it cheaper than the sharp scene and alike on any
// screen.
constexpr int kBlurHeight = 240;

Material MaskMaterial(const DrawList::Mask& mask) {
    const Affine& toUv = mask.pixelToUv;
    Material material(Shader::Load("masked"));
    material.SetTexture("_Mask", mask.texture);
    material.SetVector("_MaskAxes", {toUv.x, toUv.y});
    material.SetVector("_MaskOrigin", {toUv.origin, 0, 0});
    return material;
}

// What only the hidden batches draw is covered, not shown.
void Hide(std::span<TextureUse> uses, std::span<const DrawList::Batch> shown) {
    std::vector<const Texture*> seen;
    for (const DrawList::Batch& batch : shown) {
        seen.push_back(batch.texture.get());
        if (batch.mask) seen.push_back(batch.mask->texture.get());
        if (batch.material) {
            for (const Material::Value& value : batch.material->Values()) seen.push_back(value.texture.get());
        }
    }
    for (TextureUse& use : uses) {
        if (use.shown && std::ranges::find(seen, use.texture.get()) == seen.end()) {
            use.shown = false;
            use.covered = true;
        }
    }
}

// The buffer keeps its storage, grown to the most a list has needed, so that the driver does not allocate it anew for
// every list: in memory of that size, which varies from frame to frame, the heap comes to keep more and more free room.
void Fill(GLenum target, std::size_t& capacity, std::span<const std::byte> bytes) {
    if (bytes.size() > capacity) {
        capacity = std::bit_ceil(bytes.size());
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void SetAttribute(GLuint index, GLint floats, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

Gpu::Gpu(const Path& cacheFolder) {
    if (!cacheFolder.empty()) programCache = ProgramCache(cacheFolder / "programs");
}

void Gpu::DrawFrame(const Frame& frame) {
    drawCalls = 0;
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Under a cover such as the closed loading curtain, the scene is not drawn, and its pictures load meanwhile.
    const std::optional<std::size_t> firstShown = FirstUnhiddenBatch(frame.overlay);
    std::vector<TextureUse> uses(frame.world.Uses().begin(), frame.world.Uses().end());
    std::ranges::copy(frame.overlay.Uses(), std::back_inserter(uses));
    if (firstShown) Hide(uses, frame.overlay.Batches().subspan(*firstShown));
    if (frame.newScene) {  // The last scene's lists may have been far longer.
        joined = {};
        indices = {};
    }
    textures.BeginFrame(uses, frame.newScene);
    RenderDrawings(uses);

    if (firstShown) {
        Target(0, frame.pixels);
    } else if (frame.blurWorld) {
        DrawBlurred(frame.world, frame.pixels);
    } else {
        Target(0, frame.pixels);
        Play(frame.world);
    }
    Play(frame.overlay, firstShown.value_or(0));
    glFlush();
    textures.LoadAhead(uses, frame.newScene);
}

// The driver makes its code for a state at the first draw in it, and for a texture by its kind: its filters, its levels,
// and whether its sides are powers of two. A triangle over the corner pixel in each is enough: it adds nothing to the
// pixel, or leaves it clear, and a frame starts by clearing.
// The screen's first clear has the system find memory for each of its pages, which took the first frame 6 ms longer
// to finish than the next; sent ahead, it is done by the drawing threads while the code is made.
void Gpu::Warm(const Shader& sprite, glm::ivec2 pixels, glm::ivec2 atlas) {
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Target(0, pixels);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    GlTexture page, small;
    AllocateTexture(page, {3, 3}, Filter::Linear);  // Such as a backdrop, opaque.
    AllocateTexture(small, {2, 2}, Filter::Exact);  // Such as the glyph atlas, and the white texel of plain colour.
    const Vertex corners[] = {{{0, 0}, {}, Vec4(0)}, {{2, 0}, {}, Vec4(0)}, {{0, 2}, {}, Vec4(0)}};
    Upload(corners, {});
    Use(sprite, Vec2(pixels));
    for (const auto& [texture, opaque] : {std::pair{&page, true}, {&small, false}}) {
        (opaque ? glDisable : glEnable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, *texture);
        glDrawArrays(GL_TRIANGLES, 0, std::size(corners));
    }
    // The driver clears new storage: 2 to 3 ms for the first atlas, 5 for a backdrop.
    textures.MakeSpare(atlas, Filter::Exact);
    textures.MakeSparesForPagesDecodedAhead();
    glFinish();
}

Bitmap Gpu::ReadScreen(glm::ivec2 pixels) const {
    Bitmap picture(pixels.x, pixels.y);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Gpu::RenderDrawings(std::span<const TextureUse> uses) {
    for (const auto& [texture, scale, leastScale, shown, covered, away] : uses) {
        if (!(shown || covered) || !texture->Drawing() || textures.Holds(*texture)) continue;
        textures.Prepare(texture->Drawing()->Uses());
        RenderDrawings(texture->Drawing()->Uses());

        Target(textures.Bind(texture), texture->Size());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        Play(*texture->Drawing());
        glFinish();  // Or a software driver queues this frame separately, and keeps its textures long after the scene.
    }
}

void Gpu::DrawBlurred(const DrawList& list, glm::ivec2 pixels) {
    const glm::ivec2 small(std::max(pixels.x * kBlurHeight / pixels.y, 1), kBlurHeight);
    if (std::exchange(blurSize, small) != small) {
        for (GlTexture& target : blurTargets) AllocateTexture(target, small, Filter::Exact);
    }
    Target(blurTargets[0], small);
    Play(list);

    Material blur(Shader::Load("blur"));
    for (const int axis : {0, 1}) {
        Vec4 step;
        step[axis] = 1.f / small[axis];
        blur.SetVector("_Step", step);
        Target(blurTargets[1 - axis], small);
        Cover(blurTargets[axis], blur);
    }
    Target(0, pixels);
    Cover(blurTargets[0], Material(Shader::Load("sprite")));
}

void Gpu::Target(GLuint texture, glm::ivec2 pixels) {
    if (texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, offscreen);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        offscreenHolds = true;
    } else {
        // A texture deleted while still attached keeps its memory, long after the scene it was drawn for.
        if (std::exchange(offscreenHolds, false)) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    targetSize = pixels;
    glViewport(0, 0, pixels.x, pixels.y);
}

void Gpu::Play(const DrawList& list, std::size_t firstBatch) {
    const std::optional<Color> c = list.Background();
    if (c && firstBatch == 0) {
        glClearColor(c->r * c->a, c->g * c->a, c->b * c->a, c->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const std::span<const DrawList::Batch> batches = list.Batches().subspan(firstBatch);
    if (batches.empty()) return;
    // One batch goes as it is; several are joined first, as room left to fill costs a software driver a clearing.
    std::span<const Vertex> corners = batches.front().corners;
    std::span<const std::uint32_t> triangles = batches.front().indices;
    if (batches.size() > 1) {
        joined.clear();
        indices.clear();
        for (const DrawList::Batch& batch : batches) {
            const auto base = static_cast<std::uint32_t>(joined.size());
            for (const std::uint32_t index : batch.indices) indices.push_back(base + index);
            joined.insert(joined.end(), batch.corners.begin(), batch.corners.end());
        }
        corners = joined;
        triangles = indices;
    }
    Upload(corners, triangles);

    GLint first = 0;
    std::size_t offset = 0;
    for (const DrawList::Batch& batch : batches) {
        Apply(batch, list.Size());
        if (batch.indices.empty()) {
            glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(batch.corners.size()));
        } else {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(offset));
            offset += batch.indices.size() * sizeof(std::uint32_t);
        }
        first += static_cast<GLint>(batch.corners.size());
        ++drawCalls;
    }
}

void Gpu::Upload(std::span<const Vertex> corners, std::span<const std::uint32_t> triangles) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, vertexCapacity, std::as_bytes(corners));
    if (!triangles.empty()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, std::as_bytes(triangles));
    }
    SetAttribute(0, 2, offsetof(Vertex, position));
    SetAttribute(1, 2, offsetof(Vertex, uv));
    SetAttribute(2, 4, offsetof(Vertex, color));
}

void Gpu::Apply(const DrawList::Batch& batch, Vec2 pictureSize) {
    (batch.opaque ? glDisable : glEnable)(GL_BLEND);
    if (batch.material) {
        Apply(*batch.material, pictureSize);
    } else if (batch.mask) {
        Apply(MaskMaterial(*batch.mask), pictureSize);
    } else {
        // Plain colour too, on the white texel: the driver makes its code once for both, and a first frame sooner.
        Use(Shader::Load("sprite"), pictureSize);
    }
    static const TexturePtr white = Texture::Create(Bitmap(1, 1, {255, 255, 255, 255}), Filter::Exact);
    textures.Bind(batch.texture ? batch.texture : white, batch.leastScale * targetSize.y / pictureSize.y);
}

void Gpu::Apply(const Material& material, Vec2 pictureSize) {
    const Shader& shader = material.GetShader();
    Use(shader, pictureSize);
    GLint unit = 0;  // The first is the sprite's own.
    for (size_t i = 0; i < shader.properties.size(); ++i) {
        const Material::Value& value = material.Values()[i];
        const GLint location = programs.at(&shader).PropertyLocation(i);
        switch (shader.properties[i].type) {
            case Shader::Type::Float: glUniform1f(location, value.numbers.x); break;
            case Shader::Type::Vector: glUniform4fv(location, 1, &value.numbers.x); break;
            case Shader::Type::Texture:
                glActiveTexture(GL_TEXTURE0 + ++unit);
                textures.Bind(value.texture);
                glUniform1i(location, unit);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void Gpu::Use(const Shader& shader, Vec2 pictureSize) {
    programs.try_emplace(&shader, shader, programCache).first->second.Use(pictureSize);
}

void Gpu::Cover(GLuint texture, const Material& material) {
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {x, y}, Vec4(1)}; };
    const Vertex triangles[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    Upload(triangles, {});
    Apply(material, Vec2(1));
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, std::size(triangles));
    ++drawCalls;
}

}  // namespace zv
