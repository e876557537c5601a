#!/usr/bin/env bash
# Makes Zinkat's pictures and sounds and the Qt resource file that lists the
# pictures. The results are committed, so a build needs none of these tools.
#
# Needs: python3, ImageMagick (convert), fonts-dejavu-core, espeak-ng, sox.
# Deterministic: the same tools give the same bytes on every run.
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
img=$here/images
snd=$here/sound
fonts=/usr/share/fonts/truetype/dejavu
bold=$fonts/DejaVuSans-Bold.ttf

for tool in python3 convert identify espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make_assets.sh: $tool is missing" >&2; exit 1; }
done
[ -f "$bold" ] || { echo "make_assets.sh: $bold is missing (fonts-dejavu-core)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$img" "$snd"

# ---------------------------------------------------------------- pictures

python3 "$here/draw_pictures.py" "$tmp"

# Text gets 4:4:4 chroma: the usual 4:2:0 smears green letters on black.
jpeg() { convert "$1" -strip -sampling-factor 1x1 -quality 92 "$img/$2"; }
png24() { convert "$1" -strip -define png:exclude-chunks=date,time "PNG24:$img/$2"; }

# lettering IN OUT FONT POINTS TEXT OFFSET TOP BOTTOM GLOW [ROTATE]
# Draws TEXT centred (moved by OFFSET) with a vertical gradient from TOP to
# BOTTOM over the letters' height, a drop shadow and a faint glow of GLOW.
lettering() {
  local in=$1 out=$2 font=$3 pt=$4 text=$5 off=$6 top=$7 bottom=$8 glow=$9 rot=${10:-0}
  local w h box bw bh by
  w=$(identify -format %w "$in")
  h=$(identify -format %h "$in")
  if [ "$rot" = 0 ]; then
    convert -size "${w}x${h}" xc:black -font "$font" -pointsize "$pt" -fill white \
      -gravity center -annotate "$off" "$text" "$tmp/mask.png"
  else
    convert -size "${h}x${w}" xc:black -font "$font" -pointsize "$pt" -fill white \
      -gravity center -annotate "$off" "$text" -rotate "$rot" "$tmp/mask.png"
  fi
  box=$(convert "$tmp/mask.png" -threshold 40% -format %@ info:)
  bw=${box%%x*}
  bh=${box#*x}
  bh=${bh%%+*}
  by=${box##*+}
  if [ "$rot" = 0 ]; then
    # Top to bottom across the letters.
    convert -size "${w}x${bh}" gradient:"$top-$bottom" -background "$top" -gravity north \
      -splice "0x$by" -background "$bottom" -extent "${w}x${h}" "$tmp/grad.png"
  else
    # Along the rotated word the gradient runs across its letters: left to right.
    local bx=${box#*+}
    bx=${bx%%+*}
    convert -size "${h}x${bw}" gradient:"$top-$bottom" -rotate -90 -background "$top" \
      -gravity west -splice "${bx}x0" -background "$bottom" -extent "${w}x${h}" "$tmp/grad.png"
  fi
  convert "$in" \
    \( "$tmp/mask.png" -blur 0x3 -level 0,70% +level-colors "black,$glow" \) \
    -compose screen -composite \
    \( "$tmp/mask.png" -roll +1+1 -blur 0x0.7 -negate \) -compose multiply -composite \
    \( "$tmp/grad.png" "$tmp/mask.png" -alpha off -compose copy_opacity -composite \) \
    -compose over -composite "$out"
}

# The main window's frame pieces.
for piece in frame_right_top frame_left_mid frame_left_upper frame_top_left frame_left_bottom \
  score_plate frame_bottom_right frame_right frame_bottom frame_bottom_mid; do
  jpeg "$tmp/$piece.ppm" "$piece.jpg"
done

lettering "$tmp/title_plate.ppm" "$tmp/title_plate.png" "$bold" 23 Zinkat +1+0 \
  '#b8ff9c' '#18b02c' '#1f8a2a'
png24 "$tmp/title_plate.png" title_plate.png

# The start picture: green words in a thin frame with brighter corners.
convert -size 200x28 xc:black -fill none \
  -stroke '#1b5e24' -strokewidth 1 -draw 'rectangle 0.5,0.5 199.5,27.5' \
  -stroke '#0d2c11' -draw 'rectangle 2.5,2.5 197.5,25.5' \
  -stroke '#52d960' \
  -draw 'polyline 0.5,7 0.5,0.5 7,0.5' -draw 'polyline 193,0.5 199.5,0.5 199.5,7' \
  -draw 'polyline 0.5,21 0.5,27.5 7,27.5' -draw 'polyline 193,27.5 199.5,27.5 199.5,21' \
  -stroke none -fill '#3fcf4c' \
  -draw 'polygon 14,9 14,19 21,14' -draw 'polygon 186,9 186,19 179,14' \
  "$tmp/start.ppm"
lettering "$tmp/start.ppm" "$tmp/start.png" "$bold" 15 'Start Zinkat' +0+0 \
  '#d2ffc4' '#2ccc3c' '#1d7a26'
jpeg "$tmp/start.png" start_zinkat.jpg

# The orb keeps its alpha channel.
convert "$tmp/orb.pam" -strip -define png:exclude-chunks=date,time "PNG32:$img/orb.png"

# The other windows.
lettering "$tmp/ok_button.ppm" "$tmp/ok_button.png" "$bold" 13 Ok +0+0 \
  '#d2ffc4' '#2ccc3c' '#1d7a26'
png24 "$tmp/ok_button.png" ok_button.png

lettering "$tmp/about.ppm" "$tmp/about.png" "$bold" 13 Zinkat +0+34 \
  '#b8ff9c' '#18b02c' '#1f8a2a'
jpeg "$tmp/about.png" about.jpg

lettering "$tmp/stat_logo.ppm" "$tmp/stat_logo.png" "$bold" 66 Zinkat +0-52 \
  '#b8ff9c' '#128a24' '#1f8a2a' -90
jpeg "$tmp/stat_logo.png" stat_logo.jpg

lettering "$tmp/browser_profile.ppm" "$tmp/browser_profile.png" "$bold" 11 PROFILE +0+61 \
  '#b8ff9c' '#18b02c' '#1f8a2a'
jpeg "$tmp/browser_profile.png" browser_profile.jpg

lettering "$tmp/browser_corner_a.ppm" "$tmp/browser_corner_a.png" "$bold" 11 ANALYSIS \
  +2+0 '#b8ff9c' '#18b02c' '#1f8a2a'
jpeg "$tmp/browser_corner_a.png" browser_corner_a.jpg
jpeg "$tmp/browser_corner_b.ppm" browser_corner_b.jpg

lettering "$tmp/browser_data.ppm" "$tmp/browser_data.png" "$bold" 12 HISTORY +0-156 \
  '#b8ff9c' '#18b02c' '#1f8a2a'
jpeg "$tmp/browser_data.png" browser_data.jpg

convert "$tmp/icon.pam" -strip -define png:exclude-chunks=date,time "PNG32:$img/icon.png"

# The desktop icons, every size of the hicolor theme that menus and docks ask for.
for pam in "$tmp"/icon-*.pam; do
  size=${pam##*/icon-}
  size=${size%.pam}
  mkdir -p "$here/icons/${size}x${size}"
  convert "$pam" -strip -define png:exclude-chunks=date,time \
    "PNG32:$here/icons/${size}x${size}/com.morvane.Zinkat.png"
done

# Every picture with its size in pixels; the windows place them by these sizes.
pictures=(
  frame_right_top.jpg:33x23 title_plate.png:165x45 frame_left_mid.jpg:26x55
  frame_left_upper.jpg:61x31 frame_top_left.jpg:275x23 start_zinkat.jpg:200x28
  frame_left_bottom.jpg:45x100 score_plate.jpg:148x80 frame_bottom_right.jpg:56x61
  frame_right.jpg:23x114 frame_bottom.jpg:198x13 frame_bottom_mid.jpg:72x21 orb.png:19x19
  ok_button.png:44x30 about.jpg:89x105 stat_logo.jpg:201x417 browser_profile.jpg:105x161
  browser_corner_a.jpg:120x40 browser_corner_b.jpg:60x40 browser_data.jpg:160x353
  icon.png:64x64
)
for entry in "${pictures[@]}"; do
  name=${entry%%:*}
  size=$(identify -format %wx%h "$img/$name")
  [ "$size" = "${entry#*:}" ] || { echo "make_assets.sh: $name is $size, not ${entry#*:}" >&2; exit 1; }
done

# The resource file: every picture under /images by its bare name.
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '  <qresource prefix="/images">'
  for entry in "${pictures[@]}"; do
    name=${entry%%:*}
    echo "    <file alias=\"$name\">images/$name</file>"
  done
  echo '  </qresource>'
  echo '</RCC>'
} >"$here/zinkat.qrc"

# ------------------------------------------------------------------ sounds
# All mono 16-bit PCM at 22050 Hz, espeak-ng's own rate. -R keeps sox's dither
# repeatable, so the files come out the same on every run.

tone() { sox -R -n -r 22050 -c 1 -b 16 "$@"; }

# Hit: a bright blip falling in pitch, over a very short noise tick.
tone "$tmp/blip.wav" synth 0.08 sine 2400-900 fade l 0 0.08 0.075
tone "$tmp/tick.wav" synth 0.004 whitenoise highpass 3000 fade t 0 0.004 0.004 pad 0 0.076
sox -R -m -v 1 "$tmp/blip.wav" -v 0.5 "$tmp/tick.wav" "$snd/hit.wav" norm -1

# Miss: a low dull thud with a soft buzz, kept above 70 Hz so small
# speakers still give it out.
tone "$tmp/thud.wav" synth 0.12 sine 190-70 fade h 0.003 0.12 0.112
tone "$tmp/buzz.wav" synth 0.12 square 98-80 lowpass 700 lowpass 700 fade h 0.003 0.12 0.112
sox -R -m -v 0.5 "$tmp/thud.wav" -v 0.3 "$tmp/buzz.wav" "$snd/miss.wav" lowpass 900 norm -1

# announce OUT TEXT PITCH SPEED: a spoken reward, raised in pitch and pace,
# compressed for punch, with a short slapback echo and a little room.
announce() {
  espeak-ng -v en-us -p "$3" -s "$4" -a 180 -g 2 -w "$tmp/say.wav" "$2"
  sox -R "$tmp/say.wav" "$tmp/said.wav" gain -8 \
    silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse \
    highpass 110 bass +3 treble +2 \
    compand 0.003,0.15 -70,-70,-40,-20,-20,-9,0,-4 -2 -90 0.005 \
    pad 0 0.45 echo 0.8 0.85 70 0.22 reverb 25 50 60 100 0 0
  # sox's fade needs a known length for a fade-out; reversing gives it one.
  sox -R "$tmp/said.wav" "$snd/$1" reverse fade t 0.25 reverse norm -1
}

announce firstblood.wav "First blood!" 68 180
announce killingspree.wav "Killing spree!" 68 180
announce dominating.wav "Dominating!" 66 180
# Spelt "Multy" so that it is said "mul-tee", not "mul-tie".
announce multikill.wav "Multy kill!" 70 180
announce unstoppable.wav "Unstoppable!" 66 180
announce rampage.wav "Rampage!" 68 175
announce ultrakill.wav "Ultra kill!" 70 180
announce monsterkill.wav "Monster kill!" 64 175
announce godlike.wav "Godlike!" 64 170
announce holyshit.wav "Holy shit!" 72 180

# The laugh: six short "ha"s, each a little lower than the one before, the
# last drawn out.
parts=()
i=0
for syllable in 90:0.15 84:0.14 78:0.14 72:0.15 66:0.16 60:0.24; do
  pitch=${syllable%%:*}
  len=${syllable#*:}
  espeak-ng -v en-us -p "$pitch" -s 240 -a 180 -w "$tmp/ha.wav" "[[h'a:]]"
  sox -R "$tmp/ha.wav" "$tmp/ha$i.wav" gain -6 silence 1 0.003 1% trim 0 "$len" \
    fade t 0.004 "$len" 0.06 pad 0 0.045
  parts+=("$tmp/ha$i.wav")
  i=$((i + 1))
done
sox -R "${parts[@]}" "$tmp/laughing.wav"
sox -R "$tmp/laughing.wav" "$snd/laugh.wav" highpass 110 bass +3 pad 0 0.3 \
  reverb 20 50 50 100 0 0 reverse fade t 0.15 reverse norm -1

echo "make_assets.sh: done"
