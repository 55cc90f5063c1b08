t_float 2.5
