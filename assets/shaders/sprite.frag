// A tinted picture.
void main() {
    result = Sample(_MainTex, uv) * color;
}
