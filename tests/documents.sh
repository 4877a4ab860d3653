#!/usr/bin/env bash
# Runs the scripts of README.md and docs/*.md, as they stand there: tests/documents.sh ZYRSIM
#
# Each block of Lua must be followed by an indented transcript: "$ scripts/run [OPTIONS] FILE", then all that this
# prints. The block is that file. The run must exit with 0 and print just that.
set -euo pipefail
zyrsim=$(realpath "${1:?Which zyrsim?}")
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
fail() {
  echo "$document:$*" >&2
  status=1
}

# Runs $command on $script, and holds its output against $expected.
run() {
  local arguments file output
  read -ra arguments <<<"$command"
  file=${arguments[-1]}
  if [[ -f $file ]] && ! diff "$file" <(printf %s "$script"); then
    fail "$commandLine: the script is not the same as $file"
  fi
  mkdir -p "$scratch/$(dirname "$file")"
  printf %s "$script" >"$scratch/$file"
  output=$(cd "$scratch" && "$zyrsim" "${arguments[@]}" 2>&1) || fail "$commandLine: exit status $?"
  diff <(echo "${expected%$'\n'}") <(echo "$output") || fail "$commandLine: the run prints something else"
  echo "$document:$commandLine: ran $file"
}

# Another kind of fence around Lua, or a function's definition outside any.
strayLua='(```|~~~) *[Ll][Uu][Aa]|function( +[[:alnum:]_.:]+ *)?\('

for document in README.md docs/*.md; do
  number=0 inBlock='' inCpp='' script='' command='' unrunBlock=''
  while IFS= read -r line; do
    ((++number))
    # A C++ block holds its Lua in strings. scripts/test-install builds and runs it.
    if [[ $inCpp ]]; then
      [[ $line != '```' ]] || inCpp=''
      continue
    elif [[ $line == '```cpp' ]]; then
      inCpp=yes
      continue
    elif [[ $inBlock ]]; then
      if [[ $line == '```' ]]; then inBlock=''; else script+=$line$'\n'; fi
      continue
    elif [[ $command && $line == '    '[!$]* ]]; then
      expected+=${line:4}$'\n'
      continue
    elif [[ $command ]]; then
      run
      command=''
    fi

    if [[ $line == '    $ scripts/run '* ]]; then
      command=${line#*scripts/run } commandLine=$number expected='' unrunBlock=''
    elif [[ $line == '```lua' && ! $unrunBlock ]]; then
      inBlock=yes script='' unrunBlock=$number
    elif [[ $line =~ $strayLua ]]; then
      fail "$number: this Lua is not run"
    fi
  done < <(cat "$document" && printf '\n\n')
  [[ ! $unrunBlock ]] || fail "$unrunBlock: no transcript follows this script"
done
exit $status
