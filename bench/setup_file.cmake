# Timings of opening a setup file with many of the assistant's rounds, as the
# page opens it: reading, checking and every round assessed.
helvarin_program_benchmark(setup_file_bench)
