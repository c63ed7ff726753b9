#include "engine/app/Application.h"

int main(int argc, char** argv) {
    return eng::Application::Main(argc, argv);
}
