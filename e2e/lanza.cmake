quintaro_e2e_test(e2e_launcher launcher_test.cpp PROGRAMS qu_lanza qu_seman)
