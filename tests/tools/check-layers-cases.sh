#!/usr/bin/env bash
# The layer check against small trees: each bad include or declaration must fail naming its
# file and line, and the allowed directions must pass. tests/tools/check-layers-cases.sh <check script>
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect_tree <name> <expect: pass|fail> <message expected or "">: runs the check on $work/<name>.
expect_tree() {
  local name=$1 expect=$2 message=$3
  local out rc
  out=$(bash "$check" "$work/$name" 2>&1)
  rc=$?
  if [ "$expect" = pass ] && [ $rc -ne 0 ]; then
    echo "FAIL $name: expected to pass, got: $out"; failures=$((failures + 1))
  elif [ "$expect" = fail ] && [ $rc -eq 0 ]; then
    echo "FAIL $name: expected to fail"; failures=$((failures + 1))
  elif [ -n "$message" ] && ! grep -qF -- "$message" <<<"$out"; then
    echo "FAIL $name: expected '$message' in: $out"; failures=$((failures + 1))
  fi
}

# put <tree> <file> <line>...: writes the lines into $work/<tree>/<file>.
put() {
  local file="$work/$1/$2"
  shift 2
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# run_case <name> <expect> <message> <file> <include>...: one file of quoted includes.
run_case() {
  local name=$1 expect=$2 message=$3 file=$4
  shift 4
  local lines=() header
  for header in "$@"; do lines+=("#include \"$header\""); done
  put "$name" "$file" "${lines[@]}"
  expect_tree "$name" "$expect" "$message"
}

run_case upward fail "game/data/Bad.h:2: layer 'data' may not include 'game/shell/popups/UIManager.h'" \
  game/data/Bad.h engine/core/Log.h game/shell/popups/UIManager.h
run_case sibling fail "game/modes/Bad.cpp:1: layer 'modes' may not include 'game/progression/SplashCoin.h'" \
  game/modes/Bad.cpp game/progression/SplashCoin.h
run_case dressing-above-shell fail "game/shell/ui/Bad.cpp:1:" game/shell/ui/Bad.cpp game/dressing/DollController.h
run_case services-above-data fail "game/data/Bad.cpp:1:" game/data/Bad.cpp game/services/QM_Data.h
run_case engine-knows-no-game fail "engine/core/Bad.cpp:1:" engine/core/Bad.cpp game/data/Configs.h
run_case game-knows-no-app fail "game/setup/Bad.cpp:1: layer 'setup' may not include 'app/Application.h'" \
  game/setup/Bad.cpp app/Application.h
run_case unknown-layer fail "game/extra/Bad.cpp:1: game/extra is no known layer" game/extra/Bad.cpp engine/core/Log.h
run_case downward pass "" game/modes/Good.cpp game/dressing/DollController.h game/shell/popups/UIManager.h \
  game/services/QM_Data.h game/data/Configs.h engine/core/Log.h game/modes/battle/CoinSplash.h
run_case setup-sees-all pass "" game/setup/Good.cpp game/modes/Home.h game/gallery/Gallery.h \
  game/progression/SplashCoin.h

# Includes in angle brackets are looked up from the root as well.
put angle game/data/Bad.h '#include <vector>' '#  include <game/shell/popups/UIManager.h>'
expect_tree angle fail "game/data/Bad.h:2: layer 'data' may not include 'game/shell/popups/UIManager.h'"

# A relative include is the file it reaches from the including file's folder.
put relative game/shell/popups/UIManager.h '#pragma once'
put relative game/data/Bad.h '#include "../shell/popups/UIManager.h"'
expect_tree relative fail \
  "game/data/Bad.h:1: layer 'data' may not include '../shell/popups/UIManager.h' (game/shell/popups/UIManager.h)"
put relative-beside game/gallery/Gallery.h '#pragma once'
put relative-beside game/modes/Gallery.h '#pragma once'
put relative-beside game/modes/Home.cpp '#include "Gallery.h"' '#include "./battle/../Gallery.h"'
expect_tree relative-beside pass ""
put relative-sideways game/progression/SplashCoin.h '#pragma once'
put relative-sideways game/modes/battle/Bad.cpp '#include "../../progression/SplashCoin.h"'
expect_tree relative-sideways fail "game/modes/battle/Bad.cpp:1: layer 'modes' may not include"

# Every kind of source file is read, not only .h and .cpp.
for ext in hpp hh inl ipp tpp cc cxx c; do
  run_case "extension-$ext" fail "game/data/Bad.$ext:1: layer 'data'" "game/data/Bad.$ext" game/shell/audio/Miku.h
done

# A class of a higher layer declared by hand is a use of that layer, as an include would be.
gallery_row='class ItemGalleryController : public engine::Component {'
put forward game/gallery/ItemGalleryController.h "$gallery_row" '};'
put forward game/shell/popups/UIManager.h 'class Popup;' 'class ItemGalleryController;'
expect_tree forward fail \
  "game/shell/popups/UIManager.h:2: layer 'shell' may not name 'ItemGalleryController' of layer 'gallery'"
put forward-in-namespace game/services/EventService.h 'namespace QuillmereSDK {' 'class EventService {};' '}'
put forward-in-namespace game/data/GameContext.h 'namespace QuillmereSDK { struct Other; class EventService; }'
expect_tree forward-in-namespace fail "game/data/GameContext.h:1: layer 'data' may not name 'EventService'"
put elaborated game/gallery/ItemGalleryController.h "$gallery_row" '};'
put elaborated game/shell/popups/IPopupGalleryInfo.h 'void Init(int index, class ItemGalleryController* row);'
expect_tree elaborated fail "game/shell/popups/IPopupGalleryInfo.h:1: layer 'shell' may not name"
put friend game/modes/Home.h 'struct Home final {' '};'
put friend game/dressing/Doll.h 'class Doll {' '    friend struct Home;' '};'
expect_tree friend fail "game/dressing/Doll.h:2: layer 'dressing' may not name 'Home' of layer 'modes'"
put engine-forward game/data/UserData.h 'class UserData {};'
put engine-forward engine/core/Bad.h 'class UserData;'
expect_tree engine-forward fail "engine/core/Bad.h:1: layer 'engine' may not name 'UserData' of layer 'data'"
# Declarations that are no use of a higher layer: a class of a lower layer, of its own layer,
# a name a lower layer defines too, an opaque enum, a comment, and names nobody here defines.
put forward-fine game/gallery/ItemGalleryController.h "$gallery_row" '};'
put forward-fine game/gallery/Entry.h 'struct Entry {};' 'enum class Mode : int { A };'
put forward-fine game/shell/Entry.h 'struct Entry : Base {};'
put forward-fine engine/core/GameObject.h 'class GameObject final {};'
put forward-fine game/shell/Fine.h 'namespace engine { class GameObject; }' 'struct Entry;' \
  'enum class Mode : int;' '// not a class ItemGalleryController; only a comment' 'struct SDL_Window;' \
  'template <class T> class Holder;'
put forward-fine game/gallery/Gallery.h 'class ItemGalleryController;'
expect_tree forward-fine pass ""

# An allowed violation passes; once it is gone, its line must leave the list.
put allowed scripts/layers-allow.txt "game/data/Bad.h -> game/shell/timing/Kurumi.h  # still needed"
put allowed game/data/Bad.h '#include "game/shell/timing/Kurumi.h"'
expect_tree allowed pass ""
: >"$work/allowed/game/data/Bad.h"
expect_tree allowed fail "'game/data/Bad.h -> game/shell/timing/Kurumi.h' no longer happens"

put allowed-declaration game/gallery/ItemGalleryController.h "$gallery_row" '};'
put allowed-declaration game/shell/popups/UIManager.h 'class ItemGalleryController;'
put allowed-declaration scripts/layers-allow.txt \
  "game/shell/popups/UIManager.h -> class ItemGalleryController  # until popups open by id"
expect_tree allowed-declaration pass ""
# The allowance covers that one name in that one file, nothing beside it.
put allowed-declaration game/shell/popups/Other.h 'class ItemGalleryController;'
expect_tree allowed-declaration fail "game/shell/popups/Other.h:1: layer 'shell' may not name"
rm "$work/allowed-declaration/game/shell/popups/Other.h"
: >"$work/allowed-declaration/game/shell/popups/UIManager.h"
expect_tree allowed-declaration fail "no longer happens"

put allowed-unexplained scripts/layers-allow.txt "game/data/Bad.h -> game/shell/timing/Kurumi.h"
put allowed-unexplained game/data/Bad.h '#include "game/shell/timing/Kurumi.h"'
expect_tree allowed-unexplained fail "scripts/layers-allow.txt:1: 'game/data/Bad.h -> game/shell/timing/Kurumi.h' gives no reason"

[ $failures -eq 0 ] && echo "layer check cases: all passed"
exit $((failures > 0))
