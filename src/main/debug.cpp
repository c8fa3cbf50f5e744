// Prints the local date and time, for a developer who wants to know the machine's idea of now.

#include <cstdio>
#include <ctime>

int main() {
    const std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %X", std::localtime(&now));
    std::puts(text);
}
