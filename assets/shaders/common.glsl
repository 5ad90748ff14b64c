#version 300 es
// Goes before every .frag file. Textures, colours and the result are all premultiplied.
precision highp float;
precision highp sampler2D;
in vec2 pixel;
in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
out vec4 result;

// The bias picks the smallest reduced copy that need not be enlarged, which keeps pictures sharp.
vec4 Sample(sampler2D picture, vec2 at) {
    return texture(picture, at, -0.4);
}

vec4 Over(vec4 top, vec4 under) {
    return top + under * (1.0 - top.a);
}
