// The five layers of a decal on their own, for a list. Use it on a sprite that covers its whole texture.
uniform sampler2D _DecalLayerTex1, _DecalLayerTex2, _DecalLayerTex3, _DecalLayerTex4, _DecalLayerTex5;

void main() {
    vec4 decal = Over(Sample(_DecalLayerTex2, uv), Sample(_DecalLayerTex1, uv));
    decal = Over(Sample(_DecalLayerTex3, uv), decal);
    decal = Over(Sample(_DecalLayerTex4, uv), decal);
    result = Over(Sample(_DecalLayerTex5, uv), decal) * color;
}
