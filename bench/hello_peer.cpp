// hello_peer: the plainest C++ program, an iostream hello, the floor against
// which the game's own start and quit are measured (bench/startup.sh).
#include <iostream>

int main() {
    std::cout << "hello\n";
}
