# Build rules for tunes and effects. Sources are named from the calling folder.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(MIDICSV midicsv REQUIRED)
find_program(SOX sox REQUIRED)

function(quelvane_sound_rule output source script helper)
  set(tools ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  cmake_path(ABSOLUTE_PATH source)
  cmake_path(GET output PARENT_PATH folder)
  cmake_path(RELATIVE_PATH output BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE name)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh ${tools}/${script} ${output} ${source}
    DEPENDS ${source} ${tools}/${script} ${tools}/${helper}
    COMMENT "Rendering ${name}"
    VERBATIM)
endfunction()

# Makes the MIDI file `output` from an ABC score.
function(quelvane_tune output score)
  quelvane_sound_rule(${output} ${score} tune.sh loop.awk)
endfunction()

# Makes the sound file `output` from the recipe of the same name in `recipes`.
function(quelvane_effect output recipes)
  quelvane_sound_rule(${output} ${recipes} effect.sh synth.sh)
endfunction()
