// Car paint: the sprite is the shading, multiplied by the paint colour with five decal layers laid over it.
uniform sampler2D _DLayer1, _DLayer2, _DLayer3, _DLayer4, _DLayer5;
uniform vec4 _Color;       // Its opacity is not used: that comes from the sprite's own colour.
uniform float _Light;
uniform float _LoadDecal;  // Wipes the decal in from the left: none at -0.1, all at 1.1.
uniform vec4 _Offset;      // With the two scales, takes `uv` to 0..1 across the sprite.
uniform float _ScaleX, _ScaleY;

const float kWipeEdge = 0.1;

void main() {
    vec2 at = uv * vec2(_ScaleX, _ScaleY) + _Offset.xy;
    vec4 decal = Over(Sample(_DLayer2, at), Sample(_DLayer1, at));
    decal = Over(Sample(_DLayer3, at), decal);
    decal = Over(Sample(_DLayer4, at), decal);
    decal = Over(Sample(_DLayer5, at), decal);
    decal *= clamp((_LoadDecal - at.x) / kWipeEdge, 0.0, 1.0);

    vec3 paint = Over(decal, vec4(_Color.rgb, 1.0)).rgb * _Light;
    result = Sample(_MainTex, uv) * vec4(paint, 1.0) * color;
}
