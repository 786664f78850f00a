// A track body, in hexadecimal, with one of each kind of message.
#pragma once

constexpr const char* everyMessage =
    "00 FF 00 02 01 02  00 FF 01 01 61  00 FF 02 01 62  00 FF 03 01 63  00 FF 04 01 64  00 FF 05 01 65 "
    "00 FF 06 01 66  00 FF 07 01 67  00 FF 03 01 68  00 FF 20 01 05  00 FF 51 03 07 A1 20 "
    "00 FF 54 05 01 02 03 04 05  00 FF 58 04 03 02 18 08  00 FF 59 02 02 01  00 FF 7F 02 AA BB "
    "00 F0 03 01 02 F7  00 F7 03 01 02 03 "
    "81 00 91 3C 40  01 3E 00  02 81 3C 09  00 A2 3C 07  00 B3 07 64  00 C4 05  00 D5 06  00 EF 01 02 "
    "00 FF 2F 00";
