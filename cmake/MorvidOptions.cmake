# Warnings and sanitizers are set on each of our targets, so they never reach
# code we do not own.  The fuzz targets, a project of their own, take the
# same checks from here.

# Whether a target is compiled with Qt, directly or through any library of
# ours it links.  Asked after the target's libraries are linked.
function(morvid_uses_qt target result)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(interface_libs ${target} INTERFACE_LINK_LIBRARIES)
  set(uses OFF)
  foreach(lib IN LISTS libs interface_libs)
    if(lib MATCHES "^Qt6?::")
      set(uses ON)
    elseif(TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        morvid_uses_qt(${lib} lib_uses)
        if(lib_uses)
          set(uses ON)
        endif()
      endif()
    endif()
  endforeach()
  set(${result} ${uses} PARENT_SCOPE)
endfunction()

# Casts, destructors and hiding overloads checked strictly; where Qt is used,
# a text reaches a QString only typed as UTF-8 or Latin-1, never by an
# implicit conversion from a plain char string.
function(morvid_strict_options target)
  target_compile_options(${target} PRIVATE -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
  morvid_uses_qt(${target} uses_qt)
  if(uses_qt)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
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
