#!/bin/sh
# Strips an installed program as Debian's dh_strip does: no symbols, and none
# of the compiler's .comment and .note sections, which only make it larger.
# CPack calls it in place of strip (tools/package.sh sets it).
set -eu
exec strip --remove-section=.comment --remove-section=.note "$@"
