# Build rules for the web page's large files: a .br and a .gz beside each, for servers that send
# them as they are, the same bytes every time (no names or times in the .gz).

# quorvant_compress_commands(<commands-var> <outputs-var> FILES <file>...)
# The COMMAND lines of a custom command that compress each FILE, and the files they write.
function(quorvant_compress_commands commands_var outputs_var)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES")
    set(commands)
    set(outputs)
    foreach(file IN LISTS arg_FILES)
        list(APPEND commands
             COMMAND brotli --force --best --keep ${file}
             COMMAND gzip --force --best --keep --no-name ${file})
        list(APPEND outputs ${file}.br ${file}.gz)
    endforeach()
    set(${commands_var} ${commands} PARENT_SCOPE)
    set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
