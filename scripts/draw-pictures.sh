#!/usr/bin/env bash
# Draws the program's pictures into src/resources/pictures with ImageMagick. The PNGs and the raw RGBA
# files made from them are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/../src/resources/pictures"
command -v convert >/dev/null || { echo "draw-pictures: needs ImageMagick (apt-get install imagemagick)" >&2; exit 1; }

red='#CE2939'; green='#477050'; paper='#FFFDF4'; ink='#274060'

# An open book; its page-corner marks (red, white, green) travel round in the three animation frames.
book() { # out angle
  convert -size 64x64 xc:none \
    -fill "$ink" -draw "roundrectangle 6,16 58,54 4,4" \
    -fill "$paper" -draw "polygon 9,18 31,22 31,51 9,47" -draw "polygon 33,22 55,18 55,47 33,51" \
    -stroke '#9098A8' -strokewidth 1 -draw "line 13,27 27,29" -draw "line 13,33 27,35" -draw "line 13,39 27,41" \
    -draw "line 37,29 51,27" -draw "line 37,35 51,33" -draw "line 37,41 51,39" -stroke none \
    -fill "$red"   -draw "translate 32,10 rotate $2 circle 0,-7 0,-3.5" \
    -fill white -stroke '#808080' -draw "translate 32,10 rotate $(( $2 + 120 )) circle 0,-7 0,-3.5" -stroke none \
    -fill "$green" -draw "translate 32,10 rotate $(( $2 + 240 )) circle 0,-7 0,-3.5" \
    "$1"
}
book frame1.png 0
book frame2.png 40
book frame3.png 80

# The clickable picture of the About window: an "i" in a blue disc.
convert -size 48x48 xc:none -fill '#2A62B8' -draw "circle 24,24 24,2" \
  -fill white -draw "circle 24,13 24,9" -draw "roundrectangle 20,20 28,38 2,2" info.png

# The picture on the main menu's exercise buttons: a pencil over a line. Drawn at 64 pixels, so that it
# stays sharp on screens scaled to 200 % (the buttons show it 22 pixels wide at 100 %).
convert -size 64x64 xc:none -fill "$ink" -draw "rectangle 8,54 56,59" \
  -fill '#F2C14E' -draw "polygon 18,44 44,12 52,20 26,52" -fill "$red" -draw "polygon 44,12 48,8 56,16 52,20" \
  -fill '#303030' -draw "polygon 18,44 26,52 14,56" pencil.png

# The window icon: the book on a green tile, with a red acute accent above it.
convert -size 256x256 xc:none -fill "$green" -draw "roundrectangle 8,8 248,248 40,40" \
  -fill "$paper" -draw "polygon 40,80 124,96 124,212 40,196" -draw "polygon 132,96 216,80 216,196 132,212" \
  -fill "$red" -draw "polygon 118,30 150,22 132,72 112,72" lumbo.png
# The application icon in the sizes desktops look for.
for size in 16 24 32 48 64 128 256; do
  convert lumbo.png -resize ${size}x${size} "../../../data/icons/lumbo-${size}.png"
done
# The icon of lumbo.exe on Windows, in the sizes Explorer and the task bar use.
convert $(printf '../../../data/icons/lumbo-%s.png ' 16 24 32 48 64 128 256) -depth 8 ../windows/lumbo.ico
# The window icon as the program loads it: small, so that start-up does not decode a large picture.
convert lumbo.png -resize 48x48 icon48.png

# No time stamps, so that drawing again changes a file only when its picture changed.
mogrify -strip -define png:exclude-chunk=date,time,tIME ./*.png ../../../data/icons/*.png
# The pictures as the program reads them: raw 8-bit RGBA, which it shows without a PNG decoder (the PNGs
# stay as the pictures one looks at).
for picture in frame1 frame2 frame3 info pencil icon48; do
  convert "$picture.png" -depth 8 "rgba:$picture.rgba"
done
echo "pictures drawn"
