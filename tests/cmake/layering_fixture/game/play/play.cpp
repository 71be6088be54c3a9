// Returns a constant 3 and includes no engine header.
int playValue() {
  return 3;
}
