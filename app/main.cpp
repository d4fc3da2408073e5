/*
 * Prints one line saying the window is not built, then exits with success.
 */
#include <cstdio>

int main() {
  std::puts("Vormaline - Classique: the window is not built yet.");
  return 0;
}
