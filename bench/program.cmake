# Timings of the program without a face, as the browser's page drives it: one
# step of a satellite and the whole state the page reads after it.
helvarin_program_benchmark(program_bench)
