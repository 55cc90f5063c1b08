t_int 12
