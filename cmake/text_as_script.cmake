# Writes a text file as a script that gives it to the page:
#   cmake -DINPUT=table.csv -DNAME=table.csv -DOUTPUT=table.js -P text_as_script.cmake
# makes OUTPUT hold `window.NBL_EXAMPLE_RANGE_TABLE = {name: "...", text: "..."};`, the text
# as a JavaScript string (backslashes, quotes and line ends escaped), so that a page opened
# from disk has it without fetching a file.
file(READ ${INPUT} text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\r" "\\r" text "${text}")
string(REPLACE "\n" "\\n" text "${text}")
string(REPLACE "<" "\\x3c" text "${text}")
file(WRITE ${OUTPUT} "window.NBL_EXAMPLE_RANGE_TABLE = {name: \"${NAME}\", text: \"${text}\"};\n")
