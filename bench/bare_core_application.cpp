// The least a Qt program that answers a script does: a QCoreApplication made
// and one line printed. The headless report's benchmark holds helvarin's
// start-up against it.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts("Helvarin");
    return 0;
}
