// The start-up floor: the least an SDL2 + SDL_ttf program does before its first frame. It
// initialises video and audio, opens the CJK font the game draws with, draws one text and quits.
// With --window it draws into a window and presents; otherwise into a software renderer on a
// surface, as the game's headless run does. "ready" on standard output marks the drawn frame,
// the moment scripts/startup_bench.sh compares with the game's first answer or first frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int fail(const char* what) {
    fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

int main(int argc, char** argv) {
    int window = argc > 1 && strcmp(argv[1], "--window") == 0;
    const char* font_path = getenv("SKYSHOT_FONT");
    if (!font_path || !*font_path) font_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return fail("SDL_Init");
    if (TTF_Init() != 0) return fail("TTF_Init");
    TTF_Font* font = TTF_OpenFont(font_path, 48);
    if (!font) return fail("TTF_OpenFont");

    SDL_Window* win = NULL;
    SDL_Surface* target = NULL;
    SDL_Renderer* renderer = NULL;
    if (window) {
        win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
        if (!win) return fail("SDL_CreateWindow");
        renderer = SDL_CreateRenderer(win, -1, 0);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!target) return fail("SDL_CreateRGBSurfaceWithFormat");
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    if (!renderer) return fail("SDL_CreateRenderer");

    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "开始游戏", white);
    if (!text) return fail("TTF_RenderUTF8_Blended");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_SetRenderDrawColor(renderer, 20, 28, 60, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at = {100, 100, text->w, text->h};
    SDL_RenderCopy(renderer, texture, NULL, &at);
    SDL_RenderPresent(renderer);
    printf("ready\n");
    fflush(stdout);

    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    SDL_DestroyRenderer(renderer);
    if (win) SDL_DestroyWindow(win);
    if (target) SDL_FreeSurface(target);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
