# Warnings and sanitizers are set on each of our targets, so they never reach
# code we do not own.  The fuzz targets, a project of their own, take the
# same checks from here.

# Casts, destructors and hiding overloads checked strictly; a text reaches a
# QString only typed as UTF-8 or Latin-1, never by an implicit conversion from
# a plain char string (the define means nothing to a target without Qt).
function(morvid_strict_options target)
  target_compile_options(${target} PRIVATE -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()

function(morvid_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  morvid_strict_options(${target})
  if(MORVID_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(MORVID_SANITIZE)
    set(san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} PRIVATE ${san})
    target_link_options(${target} PRIVATE ${san})
  endif()
endfunction()
