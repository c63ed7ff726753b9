/*
 * Passes the command line and the game's registration function to the engine, whose result becomes
 * the exit code.
 */
#include "engine/app/Application.h"
#include "game/GameSetup.h"

int main(int argc, char** argv) {
    return eng::Application::Main(argc, argv, game::RegisterGame);
}
