#version 300 es
// The vertex stage of every shader. Positions arrive in pixels.
layout(location = 0) in vec2 cornerPixel;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec2 pixelToClip;
out vec2 pixel;
out vec2 uv;
out vec4 color;

void main() {
    pixel = cornerPixel;
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(cornerPixel * pixelToClip - 1.0, 0.0, 1.0);
}
