#include "engine/text/icons.h"

char32_t Icon::InFont(char32_t character) {
    switch (character) {
        case 0xE006: return 0xE87D;  // a song that is still to come
        case 0xE00A: return 0xE838;  // rate the game
        case 0xE109: return 0xE145;  // more songs
        case 0xE121: return 0xEA5B;  // loading
        case 0xE1F6: return 0xE897;  // locked
        case 0xE1F7: return 0xE898;  // unlocked song
        case 0xE781: return 0xE7F4;  // notice
        case 0xE783: return 0xE000;  // error
        case 0xE785: return 0xE898;  // unlocked avatar
        case 0xE7BA: return 0xE002;  // warning
        case 0xE82F: return 0xE88E;  // any other message
        case 0xE8B2: return 0xF06A;  // opens for a video
        default: return character;
    }
}
