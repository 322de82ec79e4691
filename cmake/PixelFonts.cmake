# Rewrites a header made by uic so that the form's fonts come out as the
# windows show them: sizes in pixels at 96 dots an inch, hinted vertically
# only (fixFontsToLayout in src/windows/window_parts.cpp does the same at run
# time, and still does for any font this leaves alone). Built so, setupUi
# lays the form out once with the fonts it keeps, and no text is measured
# with a point-sized font that no window paints.
#
#   cmake -DIN=ui_x.raw.h -DOUT=ui_x.h -P PixelFonts.cmake

file(READ "${IN}" text)
# Without the ";", which would split the list.
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\.setPointSize\\([0-9]+\\)" calls "${text}")
list(REMOVE_DUPLICATES calls)
foreach(call IN LISTS calls)
    string(REGEX REPLACE "^([A-Za-z0-9_]+)\\.setPointSize\\(([0-9]+)\\)$" "\\1" font "${call}")
    string(REGEX REPLACE "^([A-Za-z0-9_]+)\\.setPointSize\\(([0-9]+)\\)$" "\\2" points "${call}")
    # Rounded to the nearest pixel, as std::lround(points * 96 / 72).
    math(EXPR pixels "(${points} * 8 + 3) / 6")
    string(REPLACE "${call};"
        "${font}.setPixelSize(${pixels});\n        ${font}.setHintingPreference(QFont::PreferVerticalHinting);"
        text "${text}")
endforeach()
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
