// Plain colour.
void main() {
    result = color;
}
