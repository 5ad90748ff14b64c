// One direction of a Gaussian blur. Each outer tap falls between two texels and so reads both.
uniform vec4 _Step;  // One texel along that direction.

vec4 BothSides(float texels) {
    return texture(_MainTex, uv + _Step.xy * texels) + texture(_MainTex, uv - _Step.xy * texels);
}

void main() {
    result = texture(_MainTex, uv) * 0.180 + BothSides(1.43) * 0.286 + BothSides(3.33) * 0.124;
}
