// A tinted picture seen through the opacity of another.
uniform sampler2D _Mask;
uniform vec4 _MaskAxes;
uniform vec4 _MaskOrigin;

void main() {
    vec2 maskUv = _MaskOrigin.xy + _MaskAxes.xy * pixel.x + _MaskAxes.zw * pixel.y;
    result = Sample(_MainTex, uv) * color * Sample(_Mask, maskUv).a;
}
