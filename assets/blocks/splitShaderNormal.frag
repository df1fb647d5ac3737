// Draws a block. v_normal1.xy looks into the mask that darkens its joins with its neighbours; v_normal1.z is the
// look: 0 plain, 1 grey, 2 lit.
uniform sampler2D u_image;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec4 v_normal1;

void main() {
    vec4 block = texture2D(u_image, v_texCoord);
    vec3 plain = block.rgb * texture2D(u_image, v_normal1.xy).rgb;
    vec3 grey = dot(plain, vec3(0.30, 0.59, 0.11)) * vec3(0.80, 0.78, 0.76);
    vec3 lit = min(block.rgb * vec3(1.04, 1.10, 0.50) + block.a * vec3(0.10, 0.03, 0.02), block.a);
    vec3 colour = mix(mix(plain, grey, step(0.5, v_normal1.z)), lit, step(1.5, v_normal1.z));
    gl_FragColor = vec4(colour, block.a) * v_fragmentColor;
}
