#include "arcmap/command_bitmap.h"

#include <string_view>

namespace zembrolin {

namespace {

constexpr int Side = 20;

// clang-format off
constexpr std::array<std::string_view, Side> ZEMB_BITMAP = {
    "         ##         ",
    "        #o+#        ",
    "        #o+#        ",
    "       #oo++#       ",
    "      #ooo+++#      ",
    "     ###oo++###     ",
    "       #oo++#       ",
    "      #ooo+++#      ",
    "     #oooo++++#     ",
    "    #ooooo+++++#    ",
    "   ####ooo+++####   ",
    "     #oooo++++#     ",
    "    #ooooo+++++#    ",
    "   #oooooo++++++#   ",
    "  #ooooooo+++++++#  ",
    " ################## ",
    "        HHHH        ",
    "        HHHH        ",
    "   .....HHHH.....   ",
    " .................. "};
// clang-format on

/// The picture's characters in the order of the palette: background, outline, needles in the sun
/// and in the shade, trunk, grass.
constexpr std::string_view Inks = " #o+H.";

TBitmap LoadBitmap()
{
    TBitmap bitmap{Side, Side, {0xFF00FF, 0x14451F, 0x4CAF50, 0x2E7D32, 0x6D4426, 0xA5C860}, {}};
    for (const std::string_view row : ZEMB_BITMAP)
        for (const char ink : row)
            bitmap.Pixels.push_back(static_cast<std::uint8_t>(Inks.find(ink)));
    return bitmap;
}

} // namespace

const TBitmap CommandBitmap = LoadBitmap();

} // namespace zembrolin
