/*
 * Turns the command line into GameOptions, runs the game and maps the outcome to an exit code: 0
 * after a normal quit, 1 after a logged exception. Bad arguments and --help return from
 * CLI11_PARSE before a window opens.
 */
#include "app/Launch.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    zv::GameOptions options;
    bool fullscreen = false;
    CLI::App command("Zorvane: race, tune and paint your cars.", "zorvane");
    zv::AddGameOptions(command, options);
    command.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    command.add_flag_callback(
        "--offline", [&] { options.runtime.online = false; }, "Play as if there were no network");
    // An empty string from the validator means that the text is accepted.
    command.add_option("link", options.runtime.launchLink, "A zorvane: link to follow; a running copy is handed it")
        ->check(CLI::Validator([](std::string& text) { return zv::IsGameLink(text) ? "" : "not a zorvane: link"; }, "LINK"));
    CLI11_PARSE(command, argc, argv);

    try {
        zv::RunInWindow(std::move(options), {.fullscreen = fullscreen});
        return 0;
    } catch (const std::exception& error) {
        zv::Log::Error("{}", error.what());
        return 1;
    }
}
